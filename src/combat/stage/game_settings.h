#pragma once
// The settings resource of a level, loaded by the name "GameSettings" from
// assets/GameSettings.json over the copy compiled into the program. A value
// that is out of range or of the wrong kind is logged (file, field, range)
// and the built-in value stands in for it; a file that is no JSON object at
// all is logged and the built-in settings are used whole.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/tunables.h"

namespace kravok {

struct GameSettings {
    float timeScale = 0;
    // -1: as fast as possible; else frames a second.
    int framerate = 0;
    bool showFPSCounter = false;
    float MusicVolume = 0;
    float SFXVolume = 0;

    static constexpr const char* kResourceName = "GameSettings";
    static constexpr const char* kFileName = "GameSettings.json";

    // The settings of the shipped file, as compiled in.
    static const GameSettings& BuiltIn();
    // Reads the settings from JSON text over BuiltIn(): nullopt, with a
    // message naming `source`, when the text is no JSON object; a field out
    // of its range (kGameSettingsFields, and a frame rate of -1 or 1 up) is
    // logged and keeps the built-in value.
    static std::optional<GameSettings> Parse(std::string_view json, std::string_view source,
                                             std::string* error);
    // Registers the "GameSettings" resource with the world: read from the
    // asset folder on first use; a missing or malformed file logs one line
    // and gives the built-in settings.
    static void Register(engine::World& world);
    // The world's settings, or nullptr when the resource is not registered.
    static std::shared_ptr<const GameSettings> Load(engine::World& world);
};

// A time scale slows the game down or speeds it up: above 0, or the level
// never moves again, and within reason, or a frame is a day. A frame rate
// of 0 is refused apart (-1 means "as fast as possible").
inline constexpr engine::Field<GameSettings> kGameSettingsFields[] = {
    {"timeScale", &GameSettings::timeScale, 0.01, 100},
    {"framerate", &GameSettings::framerate, -1, 1000},
    {"showFPSCounter", &GameSettings::showFPSCounter},
    {"MusicVolume", &GameSettings::MusicVolume, 0, 1},
    {"SFXVolume", &GameSettings::SFXVolume, 0, 1},
};

}  // namespace kravok
