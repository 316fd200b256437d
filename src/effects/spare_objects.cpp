#include "effects/spare_objects.h"

namespace kravok {

engine::GameObject* show_spare(SpareObjects& spares) {
    while (!spares.empty()) {
        engine::GameObject* spare = spares.back().get();
        spares.pop_back();
        if (!spare) continue;
        // Made where it is asked for, as a new one is.
        spare->transform().set_parent(nullptr, false);
        spare->set_active(true);
        return spare;
    }
    return nullptr;
}

}  // namespace kravok
