#include "combat/stage/game_settings.h"

namespace kravok {

std::optional<GameSettings> GameSettings::Parse(std::string_view json, std::string_view source,
                                                std::string* error) {
    auto fail = [&](std::string message) -> std::optional<GameSettings> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    std::optional<engine::Data> data = engine::parse_data_file(json, source, error);
    if (!data) return std::nullopt;

    GameSettings s;
    engine::DataReader r(*data, std::string(source));
    s.timeScale =
        static_cast<float>(r.number_in("timeScale", kMinTimeScale, kMaxTimeScale, s.timeScale));
    s.framerate = r.integer("framerate", s.framerate);
    s.showFPSCounter = r.boolean("showFPSCounter", s.showFPSCounter);
    s.MusicVolume = static_cast<float>(r.number_in("MusicVolume", 0, 1, s.MusicVolume));
    s.SFXVolume = static_cast<float>(r.number_in("SFXVolume", 0, 1, s.SFXVolume));
    if (r.ok() && s.framerate != -1 && (s.framerate < 1 || s.framerate > 1000))
        r.fail("framerate", "expected -1 or a whole number from 1 to 1000");
    if (!r.ok()) return fail(r.error());
    return s;
}

void GameSettings::Register(engine::World& world) {
    engine::World* w = &world;
    world.resources().add_asset<GameSettings>(kResourceName, [w]() {
        auto text = w->resources().read_text(kFileName);
        if (!text) {
            engine::log_warning(std::string(kFileName) + ": missing; using the default settings");
            return std::make_shared<const GameSettings>();
        }
        std::string error;
        auto parsed = Parse(*text, kFileName, &error);
        if (!parsed) {
            engine::log_error(error + "; using the default settings");
            return std::make_shared<const GameSettings>();
        }
        return std::make_shared<const GameSettings>(*parsed);
    });
}

std::shared_ptr<const GameSettings> GameSettings::Load(engine::World& world) {
    return world.resources().get<GameSettings>(kResourceName);
}

}  // namespace kravok
