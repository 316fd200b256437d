/*
 * Reads the level settings in one of two modes, chosen by whether a built-in copy is passed.
 * Without one, the text must be complete and valid, which is how the compiled-in copy itself is
 * read. With one, the result starts as that copy and bad fields keep its values. The registered
 * resource always yields settings, falling back to the built-in ones when the file is missing or
 * unreadable.
 */
#include "combat/stage/game_settings.h"

namespace kravok {

namespace {

std::optional<GameSettings> read_game_settings(std::string_view json, std::string_view source,
                                               const GameSettings* built_in, std::string* error) {
    std::optional<engine::Data> data = engine::parse_data_file(json, source, error);
    if (!data) return std::nullopt;
    GameSettings s = built_in ? *built_in : GameSettings{};
    engine::DataReader r(*data, std::string(source));
    engine::read_fields(r, kGameSettingsFields, s,
                        built_in ? engine::FieldMode::Mend : engine::FieldMode::Complete);
    // The field's range of -1 to 1000 lets 0 through, so it is refused here. A file with framerate
    // 0 gets the built-in rate and a log line, while the same value in the built-in text is an
    // error.
    if (r.ok() && s.framerate == 0) {
        if (!built_in) {
            r.fail("framerate", "expected -1 or a whole number from 1 to 1000");
        } else {
            engine::log_error(r.where("framerate") +
                              ": expected -1 or a whole number from 1 to 1000; the built-in "
                              "value is used");
            s.framerate = built_in->framerate;
        }
    }
    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return s;
}

}  // namespace

const GameSettings& GameSettings::BuiltIn() {
    // Parsed once, on first use. The parser gets nullptr instead of BuiltIn(), which would
    // re-enter this static while it is still being initialised.
    static const GameSettings built_in = engine::parse_builtin<GameSettings>(
        kFileName,
        [](std::string_view text, const std::string& source, const GameSettings*,
           std::string* error) { return read_game_settings(text, source, nullptr, error); });
    return built_in;
}

std::optional<GameSettings> GameSettings::Parse(std::string_view json, std::string_view source,
                                                std::string* error) {
    return read_game_settings(json, source, &BuiltIn(), error);
}

void GameSettings::Register(engine::World& world) {
    engine::World* w = &world;
    // The loader runs later than this call and keeps a plain pointer to the world, so the world
    // must outlive it.
    world.resources().add_asset<GameSettings>(kResourceName, [w]() {
        auto text = w->resources().read_text(kFileName);
        if (!text) {
            engine::log_warning(std::string(kFileName) + ": missing; using the built-in settings");
            return std::make_shared<const GameSettings>(BuiltIn());
        }
        std::string error;
        auto parsed = Parse(*text, kFileName, &error);
        if (!parsed) {
            engine::log_error(error + "; using the built-in settings");
            return std::make_shared<const GameSettings>(BuiltIn());
        }
        return std::make_shared<const GameSettings>(*parsed);
    });
}

std::shared_ptr<const GameSettings> GameSettings::Load(engine::World& world) {
    return world.resources().get<GameSettings>(kResourceName);
}

}  // namespace kravok
