#include "level/state/entry_character.h"

#include <string>

#include "ads/house/banner_manager.h"
#include "progress/game_data.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(entry_character::is_entry) entry_character::is_entry;
static const engine::SharedStateReset entry_character_shared_state([] {
    entry_character::is_entry = false;
});

void entry_character::register_messages(engine::MessageTable& t) {
    t.on("skip", &entry_character::skip);
    t.on("Show_Banner", &entry_character::Show_Banner);
    t.on("Hide_Banner", &entry_character::Hide_Banner);
}

engine::GameObject* entry_character::chosen_model() {
    const int n = game_data::Instance(world()).get_ist_character_no();
    if (n < 1 || n >= static_cast<int>(characters.size())) {
        // Nobody walks in: the level must still start, so the first model does.
        engine::log_error("no entry model for fighter " + std::to_string(n) +
                          "; the first one walks in");
        return characters.size() > 1 ? characters[1].get() : nullptr;
    }
    return characters[static_cast<std::size_t>(n)].get();
}

void entry_character::start() {
    is_entry = true;
    for (const auto& model : characters) {
        if (engine::GameObject* o = model.get()) o->set_active(false);
    }
    if (engine::GameObject* chosen = chosen_model()) chosen->set_active(true);
    Hide_Banner();
}

void entry_character::skip() {
    if (engine::GameObject* chosen = chosen_model()) chosen->send_message("skip");
    Show_Banner();
}

void entry_character::Show_Banner() {
    BannerManager::Instance(world()).Show_Banner();
}

void entry_character::Hide_Banner() {
    BannerManager::Instance(world()).Hide_Banner();
}

}  // namespace kravok
