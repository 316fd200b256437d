#pragma once
// The settings resource of a level, loaded by the name "GameSettings" from
// assets/GameSettings.json. A malformed file is reported with the file and
// field and the defaults below are used instead.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/engine.h"

namespace kravok {

struct GameSettings {
    float timeScale = 1.0f;
    int framerate = 60;
    bool showFPSCounter = false;
    float MusicVolume = 0.7f;
    float SFXVolume = 0.9f;

    // A time scale slows the game down or speeds it up; above 0, or the
    // level never moves again, and within reason, or a frame is a day.
    static constexpr double kMinTimeScale = 0.01;
    static constexpr double kMaxTimeScale = 100;

    static constexpr const char* kResourceName = "GameSettings";
    static constexpr const char* kFileName = "GameSettings.json";

    // Reads the settings from JSON text; on any fault returns nullopt and
    // writes a message naming `source`, the field and what was expected.
    // Out-of-range values are faults too: a time scale outside
    // kMinTimeScale..kMaxTimeScale, a volume outside
    // 0..1, a frame rate other than -1 (as fast as possible) or 1..1000.
    static std::optional<GameSettings> Parse(std::string_view json, std::string_view source,
                                             std::string* error);
    // Registers the "GameSettings" resource with the world: read from the
    // asset folder on first use; a missing or malformed file logs one line
    // and gives the defaults.
    static void Register(engine::World& world);
    // The world's settings, or nullptr when the resource is not registered.
    static std::shared_ptr<const GameSettings> Load(engine::World& world);
};

}  // namespace kravok
