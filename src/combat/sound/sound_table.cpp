/*
 * Turns the JSON sound table into a list of AudioItem, all or nothing. Each entry is read and
 * checked in turn, and its clip names are resolved through the caller's lookup. The first failure
 * ends the loop, and the root reader's error becomes the message for the whole table.
 */
#include "combat/sound/sound_table.h"

#include "platform/core/data.h"

namespace kravok {

std::optional<std::vector<AudioItem>> ReadSoundTable(std::string_view json, std::string_view source,
                                                     const ClipLookup& clips, std::string* error) {
    auto fail = [&](std::string message) -> std::optional<std::vector<AudioItem>> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    std::optional<engine::Data> data = engine::parse_data_file(json, source, error);
    if (!data) return std::nullopt;

    engine::DataReader root(*data, std::string(source));
    std::vector<AudioItem> table;
    for (engine::DataReader entry : root.array("sounds")) {
        if (!root.ok()) break;
        if (entry.node().kind() != engine::Data::Kind::Object) {
            entry.fail("", "expected an object for a sound");
            break;
        }
        AudioItem item;
        item.name = entry.string("name");
        std::vector<std::string> names = entry.strings("clips");
        // Stops here first, so that a name of the wrong kind keeps its own message and isn't
        // reported as empty.
        if (!root.ok()) break;
        if (item.name.empty()) {
            entry.fail("name", "expected a sound name, found an empty one");
            break;
        }
        // A bad number costs that number only (logged, the format's value in
        // its place), not every sound of the game.
        engine::read_fields(entry, kAudioItemFields, static_cast<AudioItemTuning&>(item),
                            engine::FieldMode::Mend);
        if (names.empty()) {
            entry.fail("clips", "expected at least one clip name");
            break;
        }
        for (const std::string& name : names) {
            // Without a lookup function every name counts as unknown, so any entry that names
            // clips is refused.
            auto clip = clips ? clips(name) : nullptr;
            if (!clip) {
                entry.fail("clips", "no clip named \"" + name + "\"");
                break;
            }
            item.clip.push_back(std::move(clip));
        }
        // The break above leaves only the clip loop; this check keeps the half-filled item out of
        // the table.
        if (!root.ok()) break;
        table.push_back(std::move(item));
    }
    if (!root.ok()) return fail(root.error());
    return table;
}

}  // namespace kravok
