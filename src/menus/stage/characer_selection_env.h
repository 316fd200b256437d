#pragma once
// characer_selection_env: the fighter stage behind the selection panel, on
// the object tagged "characters". It holds one model per fighter, by
// fighter number (entry 0 is not used), and shows at most one of them.

#include <vector>

#include "platform/core/component.h"

namespace kravok {

class characer_selection_env : public engine::Component {
  public:
    static constexpr const char* kTag = "characters";

    std::vector<engine::Ref<engine::GameObject>> characters;

    // The stage of the scene, or nullptr (logged) when there is none.
    static characer_selection_env* find(engine::World& world);

    // Hides every model, then shows model `id` (nothing for an id without one).
    void make_charater_on(int id);
    void make_allcharater_off();
    // The model of fighter `id`, or nullptr.
    engine::GameObject* model(int id) const;
};

}  // namespace kravok
