/*
 * Turns the current world into plain values that the bot's menu and fight decisions can work from.
 * Buttons come from the immediate-mode Gui if it shows some, otherwise from Button components that
 * pass a raycast at their centre, and find_button then searches the list by label. look_at_fight
 * gathers tagged units, pickups and stored item counts into one FightView. Nothing is kept between
 * calls, so each result describes only the moment it was taken.
 */
#include "app/autoplay/bot_eyes.h"

#include <algorithm>
#include <cctype>

#include "combat/enemies/enemy_actions.h"
#include "combat/fighter/player_combat.h"
#include "combat/items/health_pickup.h"
#include "combat/items/weapon_pickup.h"
#include "combat/units/health_system.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "platform/ui/button.h"
#include "platform/ui/gui.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "progress/preference_keys.h"

namespace app {
namespace {

// The size test comes first because std::equal reads as many characters from b as a has. The casts
// matter too: tolower is undefined for a negative char.
bool same_words(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Climbs from the object hit through its parents, so a hit on a label inside the button counts as
// the button. A null hit gives false.
bool is_under(const engine::GameObject* hit, const engine::GameObject& button) {
    for (const engine::GameObject* o = hit; o;
         o = o->transform().parent() ? &o->transform().parent()->game_object() : nullptr)
        if (o == &button) return true;
    return false;
}

}  // namespace

std::vector<SeenButton> visible_buttons(engine::World& world) {
    std::vector<SeenButton> seen;
    // The immediate-mode screens (the store) are drawn over everything
    // else: while one shows buttons, they are all a finger can reach. They
    // are read from what the last frame drew on them.
    if (const engine::Gui* gui = engine::Gui::of(world); gui && !gui->shown_buttons().empty()) {
        for (const engine::Gui::ShownButton& b : gui->shown_buttons()) {
            const engine::Rect& r = b.screen;
            const std::string_view name =
                b.role == engine::GuiButtonRole::Back ? kGuiBackName : kGuiButtonName;
            seen.push_back({std::string(name), b.text, {r.x + r.width / 2, r.y + r.height / 2}});
        }
        return seen;
    }
    auto* ui = world.service<engine::UiSystem>();
    if (!ui) return seen;
    for (engine::Button* button : world.find_objects_of_type<engine::Button>()) {
        engine::GameObject& object = button->game_object();
        if (!button->interactable || !button->enabled() || !object.active_in_hierarchy()) continue;
        auto* rect = object.get_component<engine::RectTransform>();
        if (!rect) continue;
        const auto corners = rect->screen_corners();
        // Corners 0 and 2 are opposite, so their mean is the centre: (100, 200) and (300, 260)
        // give (200, 230).
        const engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        // Whatever the raycast meets first at the centre must belong to this button; one covered
        // there by another object is left out.
        if (!is_under(ui->raycast(world, centre), object)) continue;
        SeenButton b{object.name(), {}, centre};
        if (auto* label = object.get_component_in_children<engine::Text>())
            b.caption = label->text();
        seen.push_back(std::move(b));
    }
    return seen;
}

std::optional<SeenButton> find_button(const std::vector<SeenButton>& buttons,
                                      std::string_view label) {
    // List order decides: an earlier button matching by name wins over a later one matching by
    // caption.
    for (const SeenButton& b : buttons)
        if (same_words(b.caption, label) || same_words(b.name, label)) return b;
    return std::nullopt;
}

FightView look_at_fight(engine::World& world) {
    FightView view;
    // Without a tagged player, fighter stays empty, and FightBrain then makes no move. A missing
    // component only leaves its fields at their defaults.
    if (engine::GameObject* player = world.find_with_tag("Player")) {
        SeenUnit me;
        me.position = player->transform().position();
        if (auto* hp = player->get_component<kravok::HealthSystem>()) {
            me.hp = hp->CurrentHp;
            me.max_hp = hp->MaxHp;
        }
        if (auto* state = player->get_component<kravok::UnitState>())
            me.state = state->currentState;
        if (auto* combat = player->get_component<kravok::PlayerCombat>()) {
            me.facing = combat->currentDirection;
            view.armed = combat->GetCurrentWeapon() != nullptr;
        }
        view.fighter = me;
    }
    for (engine::GameObject* enemy : world.find_all_with_tag("Enemy")) {
        auto* hp = enemy->get_component<kravok::HealthSystem>();
        auto* actions = enemy->get_component<kravok::EnemyActions>();
        // Health and actions each carry their own death flag, and either one is enough to drop the
        // enemy.
        if (!hp || hp->isDead() || !actions || actions->isDead) continue;
        const bool striking = actions->enemyState == kravok::UNITSTATE::ATTACK;
        // A blow begun at 12.0 s and seen at 12.3 s gives 0.3, which FightBrain compares with its
        // wind-up time.
        view.enemies.push_back({enemy->transform().position(), actions->enemyState,
                                actions->currentDirection, hp->CurrentHp, hp->MaxHp,
                                striking ? world.time().time() - actions->lastAttackTime : -1.0f});
    }
    // Health packs go in ahead of weapons, and FightBrain takes the first item it wants, so a hurt
    // fighter heals before arming.
    for (auto* pack : world.find_objects_of_type<kravok::HealthPickup>())
        view.items.push_back({pack->transform().position(), true});
    for (auto* weapon : world.find_objects_of_type<kravok::WeaponPickup>())
        view.items.push_back({weapon->transform().position(), false});
    if (const auto* prefs = world.service<engine::PreferencesStore>()) {
        view.air_strikes = prefs->get_int(kravok::pref::air_strike_count);
        view.medic_packs = prefs->get_int(kravok::pref::medic_pack_count);
    }
    return view;
}

}  // namespace app
