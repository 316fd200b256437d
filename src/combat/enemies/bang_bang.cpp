#include "combat/enemies/bang_bang.h"

namespace kravok {

void BangBang::on_enable() {
    bang_effect = true;
}

void BangBang::on_disable() {
    bang_effect = false;
}

void BangBang::on_destroy() {
    bang_effect = false;
}

}  // namespace kravok
