#pragma once
// Text rendered with SDL_ttf into textures, kept while it is drawn: a label
// is rendered once and then only copied, until its string, size, weight or
// wrap width changes. Glyphs are rendered white and tinted at draw time, so
// a colour change (a blinking or colour-cycling label) costs nothing. The
// entries of texts no longer drawn are kept as spares and take the next new
// texts (a clock's second, a combo's count), so once the cache has held as
// many texts as the screen shows at most, a changing text allocates nothing
// of ours.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/internal/sdl_owned.h"
#include "platform/render/text_look.h"

namespace engine {

struct RenderedText {
    sdl::TexturePtr texture;  // empty for empty text or a failure
    int width = 0;
    int height = 0;
};

class TextCache {
  public:
    struct Options {
        // Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are looked for first
        // (the game's assets/fonts); then the system's DejaVu folder.
        std::filesystem::path font_folder;
        // Entries not drawn for this many frames are dropped.
        int keep_frames = 120;
    };

    TextCache(SDL_Renderer* renderer, Options options);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `wrap_width` 0: lines break only at newlines.
    const RenderedText& get(std::string_view text, int pixel_size, bool bold, int wrap_width,
                            TextAnchor alignment);
    void end_frame();

    int renders() const { return renders_; }              // texts rendered so far (cache misses)
    std::size_t size() const { return entries_.size(); }  // texts kept, spares not counted
    bool fonts_available();

  private:
    struct Entry {
        RenderedText rendered;
        std::uint64_t last_used = 0;
    };
    using Entries = std::unordered_map<std::string, Entry>;
    _TTF_Font* font(int pixel_size, bool bold);
    // `text` ends with a NUL (SDL_ttf reads C strings).
    RenderedText render(const char* text, int pixel_size, bool bold, int wrap_width,
                        TextAnchor alignment);
    Entries::iterator add_entry();

    SDL_Renderer* renderer_;
    Options options_;
    std::filesystem::path regular_, bold_;
    bool looked_for_fonts_ = false;
    bool reported_missing_ = false;
    // Before the fonts and textures, so SDL_ttf stops after they are gone.
    sdl::FontLibrary ttf_;
    Entries entries_;
    // Entries let go, their key's storage kept for the next new text.
    std::vector<Entries::node_type> spares_;
    std::string key_;  // get()'s lookup key, reused
    std::unordered_map<int, sdl::FontPtr> fonts_;
    std::uint64_t frame_ = 1;
    int renders_ = 0;
};

}  // namespace engine
