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

#include "platform/core/math/color.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextLook {
    int pixel_size = 14;
    bool bold = false;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
};

struct RenderedText {
    SDL_Texture* texture = nullptr;  // nullptr for empty text or a failure
    int width = 0;
    int height = 0;
};

class TextCache {
  public:
    struct Options {
        // Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are; empty: the
        // game's assets/fonts, then the system's DejaVu folder.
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
    TTF_Font* font(int pixel_size, bool bold);
    RenderedText render(const std::string& text, int pixel_size, bool bold, int wrap_width,
                        TextAnchor alignment);

    SDL_Renderer* renderer_;
    Options options_;
    std::filesystem::path regular_, bold_;
    bool looked_for_fonts_ = false;
    bool reported_missing_ = false;
    bool ttf_ready_ = false;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::uint64_t frame_ = 1;
    int renders_ = 0;
};

}  // namespace engine
