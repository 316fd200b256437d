#include "platform/render/internal/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/font_files.h"

namespace engine {
namespace {

// Longer strings are cut: no label of the game is near this, and a stray
// download shown as text must not make a texture wider than any screen.
constexpr std::size_t kMaxTextBytes = 4096;
// A new entry's key holds this much at least, so a spare taken by a longer
// text (a count of hits, a name) need not grow it. The keys of the game's
// changing texts are shorter.
constexpr std::size_t kKeyRoom = 48;
// Buckets for this many texts up front: a screen of the game shows far
// fewer, so the table never grows while a scene plays.
constexpr std::size_t kExpectedTexts = 256;

int horizontal_align(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Options options)
    : renderer_(renderer), options_(std::move(options)) {
    entries_.reserve(kExpectedTexts);
    spares_.reserve(kExpectedTexts);
    if (!ttf_.ok()) log_error(std::string("text cannot be drawn: ") + TTF_GetError());
}

TextCache::~TextCache() = default;

bool TextCache::fonts_available() {
    if (!looked_for_fonts_) {
        looked_for_fonts_ = true;
        regular_ = find_font_file(false, options_.font_folder);
        bold_ = find_font_file(true, options_.font_folder);
    }
    if (regular_.empty() && !reported_missing_) {
        reported_missing_ = true;
        log_error("no font found: labels stay empty (install fonts-dejavu-core)");
    }
    return ttf_.ok() && !regular_.empty();
}

TTF_Font* TextCache::font(int pixel_size, bool bold) {
    int key = pixel_size * 2 + (bold ? 1 : 0);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    sdl::FontPtr f(TTF_OpenFont((bold ? bold_ : regular_).string().c_str(), pixel_size));
    if (!f) log_error(std::string("cannot open the font: ") + TTF_GetError());
    // A font that failed stays in the map as empty, so it is not retried every frame.
    return fonts_.emplace(key, std::move(f)).first->second.get();
}

RenderedText TextCache::render(const char* text, int pixel_size, bool bold, int wrap_width,
                               TextAnchor alignment) {
    RenderedText out;
    if (!*text || !fonts_available()) return out;
    TTF_Font* f = font(pixel_size, bold);
    if (!f) return out;
    TTF_SetFontWrappedAlign(f, horizontal_align(alignment));
    sdl::SurfacePtr s(TTF_RenderUTF8_Blended_Wrapped(f, text, SDL_Color{255, 255, 255, 255},
                                                     static_cast<Uint32>(std::max(wrap_width, 0))));
    ++renders_;
    if (!s) return out;  // only blank text, or text no font can show
    out.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
    out.width = s->w;
    out.height = s->h;
    if (out.texture) SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
    return out;
}

const RenderedText& TextCache::get(std::string_view text, int pixel_size, bool bold, int wrap_width,
                                   TextAnchor alignment) {
    pixel_size = std::clamp(pixel_size, 4, 256);
    wrap_width = std::clamp(wrap_width, 0, 16384);
    if (text.size() > kMaxTextBytes) text = text.substr(0, kMaxTextBytes);
    int align = horizontal_align(alignment);
    // The key is built in a buffer kept across calls: a frame of cached
    // texts allocates nothing.
    std::string& key = key_;
    key.clear();
    key += std::to_string(pixel_size);
    key += bold ? 'b' : 'r';
    key += std::to_string(wrap_width);
    key += static_cast<char>('0' + align);
    key += '|';
    const std::size_t text_start = key.size();
    key += text;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = add_entry();
        it->second.rendered =
            render(it->first.c_str() + text_start, pixel_size, bold, wrap_width, alignment);
    }
    it->second.last_used = frame_;
    return it->second.rendered;
}

// The entry for key_, in a spare when there is one.
TextCache::Entries::iterator TextCache::add_entry() {
    if (spares_.empty()) {
        std::string key;
        key.reserve(std::max(kKeyRoom, key_.size()));
        key = key_;
        return entries_.emplace(std::move(key), Entry{}).first;
    }
    Entries::node_type node = std::move(spares_.back());
    spares_.pop_back();
    node.key() = key_;  // within the storage it kept, unless this text is longer
    node.mapped() = Entry{};
    return entries_.insert(std::move(node)).position;
}

void TextCache::end_frame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    const auto keep = static_cast<std::uint64_t>(options_.keep_frames);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.last_used <= keep) {
            ++it;
            continue;
        }
        Entries::node_type node = entries_.extract(it++);
        node.mapped().rendered = {};  // the texture goes now; the node waits for a new text
        spares_.push_back(std::move(node));
    }
}

}  // namespace engine
