#pragma once
// The training arena's stand-in for the in-level screen, on the object
// tagged "Ingamegui" beside the level controller. It answers the messages
// the fight sends that screen: the control panel goes away during a kick
// ("DeactivateInGamePanel") and comes back after it or on a hit
// ("ActivateInGamePanel"); at the end of the level the controls go
// ("make_controls_false") and, once "game_ended" arrives, a line says how
// it went and the arena starts again a moment later. It also keeps the
// training line (hit points, the dummy's counts) up to date.

#include <optional>
#include <string>

#include "platform/core/engine.h"

namespace engine {
class Text;
}
namespace kravok {
class HealthSystem;
}

namespace content {

class PracticeDummy;

class ArenaScreen : public engine::Component {
  public:
    inline static constexpr const char* kTouchControls = "TouchScreenControls";

    engine::Ref<engine::Text> status;
    engine::Ref<engine::Text> outcome;
    engine::Ref<PracticeDummy> dummy;
    // The camera follows the fighter only between these world x values.
    float cameraMinX = -1000.0f;
    float cameraMaxX = 1000.0f;
    // Real seconds from the end of the level to the restart.
    float restartDelay = 3.0f;
    bool panelShown = true;
    bool restarting = false;

    static void register_messages(engine::MessageTable& t);

    void start() override;
    void update() override;

    void ActivateInGamePanel();
    void DeactivateInGamePanel();
    void make_controls_false();
    void game_ended(bool won);

  private:
    void show_controls(bool shown);
    engine::Sequence restart();
    // The figures the status line shows; the line is written again only
    // when one of them changes (building it allocates).
    struct StatusFigures {
        int hp = 0, max_hp = 0, hits = 0, damage = 0, knockdowns = 0;
        bool has_player = false, has_dummy = false;
        bool operator==(const StatusFigures&) const = default;
    };
    engine::Ref<kravok::HealthSystem> player_health_;
    std::optional<StatusFigures> shown_status_;
};

}  // namespace content
