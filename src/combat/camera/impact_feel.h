#pragma once
// What makes a blow felt, on the main camera beside its shake: every blow
// announced (HitReport::onHit) stops the game for a few frames, longer for
// a heavy one (a knockdown, the last hit of a chain, a finishing blow);
// the struck unit flashes, white when the blow lands and cold blue when it
// is blocked; a heavy blow shakes the camera hard; a blow that shoves the
// victim kicks dust up at its feet. The hit's spark and sound belong to
// the unit struck and come in the same frame.
//
// The hit-stop sets the time scale to a sliver of play speed and restores
// the speed it found once its real seconds are over, but only when the
// scale is still its own: a pause or a slow motion begun meanwhile wins.
// While the game is already slowed or paused, blows stop nothing.

#include <string>

#include "combat/units/hit_report.h"
#include "platform/core/engine.h"

namespace kravok {

// The numbers of a blow's feel, in one place.
struct ImpactFeelTuning {
    // Real seconds the game stands still.
    float stopLanded = 0.05f;
    float stopHeavy = 0.11f;
    float stopBlocked = 0.03f;
    // The struck unit's flash: how strong, how long (real seconds).
    float flashStrength = 0.85f;
    float blockFlashStrength = 0.55f;
    float flashSeconds = 0.14f;
    engine::Color flashColor = engine::Color::white();
    engine::Color blockFlashColor = engine::Color(0.55f, 0.8f, 1.0f);
    // Camera shake of a heavy blow (a landed blow's own small shake is the
    // unit's).
    float heavyShake = 0.35f;
    // The dust a shoved body kicks up, by template name.
    std::string knockbackDust = "DustLand";
};

class ImpactFeel : public engine::Component, public ImpactFeelTuning {
  public:
    // The time scale of a hit-stop: the world stands all but still.
    static constexpr float kStopTimeScale = 0.0001f;
    // Below this time scale the game is paused or in a slow motion.
    static constexpr float kPlaySpeedFloor = 0.5f;

    void on_enable() override;
    void on_disable() override;
    void update() override;

    void Feel(const HitReport& hit);
    // Stops the game for `seconds` of real time (extends a stop under way).
    void HitStop(float seconds);
    bool stopping() const { return stopping_; }

  private:
    void end_stop();

    bool stopping_ = false;
    float resume_scale_ = 1;
    double stop_until_ = 0;
};

}  // namespace kravok
