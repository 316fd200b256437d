#pragma once
// Text rendered with SDL_ttf into textures, kept while it is drawn: a label
// is rendered once and then only copied, until its string, size, weight or
// wrap width changes. Glyphs are rendered white and tinted at draw time, so
// a colour change (a blinking or colour-cycling label) costs nothing.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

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

    int renders() const { return renders_; }  // texts rendered so far (cache misses)
    std::size_t size() const { return entries_.size(); }
    bool fonts_available();

  private:
    struct Entry {
        RenderedText rendered;
        std::uint64_t last_used = 0;
    };
    _TTF_Font* font(int pixel_size, bool bold);
    RenderedText render(const std::string& text, int pixel_size, bool bold, int wrap_width,
                        TextAnchor alignment);

    SDL_Renderer* renderer_;
    Options options_;
    std::filesystem::path regular_, bold_;
    bool looked_for_fonts_ = false;
    bool reported_missing_ = false;
    // Before the fonts and textures, so SDL_ttf stops after they are gone.
    sdl::FontLibrary ttf_;
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;  // get()'s lookup key, reused
    std::unordered_map<int, sdl::FontPtr> fonts_;
    std::uint64_t frame_ = 1;
    int renders_ = 0;
};

}  // namespace engine
