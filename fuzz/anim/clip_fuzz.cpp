// Any bytes given to the clip file reader either give a library or an
// error; a library's clips sample and report their events without fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/anim/clip_json.h"
#include "platform/anim/playhead.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto library = engine::parse_clip_library_text(text, "fuzz.json", &error);
    if (!library) return 0;
    for (const engine::AnimationClip& clip : library->clips()) {
        for (const engine::Track& track : clip.tracks) {
            (void)track.sample(-1);
            (void)track.sample(clip.length * 0.37f);
            (void)track.sample(clip.length + 1);
        }
        engine::Playhead p;
        int events = 0;
        p.move(clip, clip.loop, clip.length * 2.5f,
               [&](const engine::ClipEvent&) { return ++events < 100000; });
        p.move(clip, clip.loop, -clip.length * 1.5f,
               [&](const engine::ClipEvent&) { return ++events < 100000; });
    }
    return 0;
}
