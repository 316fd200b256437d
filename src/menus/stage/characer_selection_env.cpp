/*
 * Finds the fighter stage by its tag and switches its models so that at most one is shown. Lookups
 * by fighter number go through model(), which answers nullptr for a number out of range or an
 * empty reference.
 */
#include "menus/stage/characer_selection_env.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kravok {

characer_selection_env* characer_selection_env::find(engine::World& world) {
    engine::GameObject* holder = world.find_with_tag(kTag);
    characer_selection_env* env =
        holder ? holder->get_component<characer_selection_env>() : nullptr;
    if (!env)
        engine::log_warning("no fighter stage (an object tagged \"characters\") in the scene");
    return env;
}

engine::GameObject* characer_selection_env::model(int id) const {
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (id < 0 || id >= static_cast<int>(characters.size())) return nullptr;
    return characters[static_cast<std::size_t>(id)].get();
}

void characer_selection_env::make_charater_on(int id) {
    // Hiding everything first means an id without a model leaves the stage empty.
    make_allcharater_off();
    if (engine::GameObject* m = model(id)) m->set_active(true);
}

void characer_selection_env::make_allcharater_off() {
    for (const auto& c : characters) {
        if (engine::GameObject* m = c.get()) m->set_active(false);
    }
}

}  // namespace kravok
