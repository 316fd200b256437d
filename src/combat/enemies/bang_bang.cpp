#include "combat/enemies/bang_bang.h"

#include "platform/core/shared_state.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(BangBang::bang_effect) BangBang::bang_effect;
static const engine::SharedStateReset bangbang_shared_state([] { BangBang::bang_effect = false; });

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
