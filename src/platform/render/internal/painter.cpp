/*
 * Turns drawing requests into SDL calls, setting the colour, blending or tint each one needs just
 * before it draws. Pictures become textures on first use and are found again through weak
 * pointers, so the caches never keep a picture alive. On the software renderer the scene can
 * instead be written straight into a locked texture between begin_scene_raster and
 * end_scene_raster. A frame starts with clear, which also zeroes the counters, and ends with
 * end_frame, which drops the textures of vanished pictures now and then.
 */
#include "platform/render/internal/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

// Clamping first keeps out-of-range colours from wrapping round in the cast; 0.5 becomes 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f));
}
SDL_Color sdl_color(Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// SDL's software renderer rebuilds a texture's blitter, and allocates for
// it, each time the texture's tint or translucency turns on or off. One
// texture is often drawn both ways in a frame (a label, white and opaque,
// over its shadow, black and translucent; an icon plain and dimmed), which
// would turn both on and off at every draw. There both stay on: 254 stands
// for full, a difference of 0.4 % that no eye sees.
void keep_modulation_on(SDL_Color& c) {
    // The three bytes and-ed together give 255 only when each is 255. Lowering blue alone is
    // enough to make the tint count as not white.
    if ((c.r & c.g & c.b) == 255) c.b = 254;
    if (c.a == 255) c.a = 254;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, TextCache::Options fonts)
    : renderer_(renderer), text_(std::make_unique<TextCache>(renderer, std::move(fonts))) {
    SDL_RendererInfo info{};
    // If the query fails, the renderer is treated as an accelerated one.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Painter::~Painter() = default;

Vec2 Painter::size() const {
    // The zeros stand if SDL cannot tell the size, so a failure reads as an empty output.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Painter::set_blend(bool blend) {
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void Painter::clear(Color color) {
    SDL_Color c = sdl_color(color);
    // The colour's own opacity is ignored, as the frame's background is opaque.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    stats_ = {};
}

void Painter::fill_rect(Rect area, Color color) {
    if (color.a <= 0 || area.width <= 0 || area.height <= 0) return;
    SDL_Color c = sdl_color(color);
    // Decided on the rounded byte, so an opacity of 0.999 becomes 255 and takes the plain,
    // unblended fill.
    set_blend(c.a < 255);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{area.x, area.y, area.width, area.height};
    SDL_RenderFillRectF(renderer_, &r);
    ++stats_.rectangles;
}

void Painter::fill_vertical_gradient(Rect area, Color top, Color bottom, int bands) {
    bands = std::clamp(bands, 1, 512);
    float step = area.height / bands;
    for (int i = 0; i < bands; ++i) {
        // Dividing by `bands - 1` gives the first band exactly `top` and the last exactly
        // `bottom`: five bands take 0, 0.25, 0.5, 0.75 and 1. A single band is all `top`.
        float t = bands > 1 ? static_cast<float>(i) / (bands - 1) : 0;
        // Bands meet on whole pixels, so no seam shows between them.
        float y0 = std::round(area.y + step * i), y1 = std::round(area.y + step * (i + 1));
        // In an area lower than the number of bands, many round to no height, and fill_rect drops
        // those.
        fill_rect({area.x, y0, area.width, y1 - y0}, lerp(top, bottom, t));
    }
}

SDL_Texture* Painter::texture_for(const std::shared_ptr<const Picture>& picture) {
    return cached_texture(textures_, picture, false);
}

SDL_Texture* Painter::cached_texture(TextureCache& cache,
                                     const std::shared_ptr<const Picture>& picture,
                                     bool silhouette) {
    if (!picture || picture->empty()) return nullptr;
    // Neither ordered before the other means the same owner. This works for expired entries too,
    // and a new picture at a dead one's address cannot match, as the comparison goes by control
    // block and not by address.
    std::owner_less<> same;
    for (auto& [weak, tex] : cache)
        if (!same(weak, picture) && !same(picture, weak)) return tex.get();
    // The pixels are uploaded once, here; a later change to the picture would not reach its
    // texture.
    sdl::TexturePtr tex(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, picture->width,
                                          picture->height));
    if (!tex) {
        log_error(std::string("cannot make a texture: ") + SDL_GetError());
        // Nothing is stored on failure, so the next draw of this picture tries again.
        return nullptr;
    }
    if (silhouette) {
        // White wherever the picture is, as opaque as it is there.
        std::vector<std::uint8_t> white = picture->pixels;
        for (std::size_t i = 0; i + 3 < white.size(); i += 4)
            white[i] = white[i + 1] = white[i + 2] = 255;
        SDL_UpdateTexture(tex.get(), nullptr, white.data(), picture->width * 4);
    } else {
        SDL_UpdateTexture(tex.get(), nullptr, picture->pixels.data(), picture->width * 4);
    }
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    // Growing the vector moves its entries but not the textures, so pointers handed out earlier
    // stay good until end_frame erases their entry.
    return cache.emplace_back(picture, std::move(tex)).second.get();
}

// SDL keeps the tint on the texture after the copy, so each user of a shared texture has to set
// its own before drawing.
void Painter::modulate(SDL_Texture* texture, Color tint) const {
    SDL_Color c = sdl_color(tint);
    if (software_) keep_modulation_on(c);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

void Painter::draw_picture(const std::shared_ptr<const Picture>& picture, Rect area, Color tint,
                           Rect source, float lighten) {
    if (tint.a <= 0 || area.width <= 0 || area.height <= 0) return;
    SDL_Texture* tex = texture_for(picture);
    if (!tex) return;
    modulate(tex, tint);
    // Position and size are rounded to texels separately. A part less than half a texel wide or
    // high rounds to 0 and is not drawn.
    SDL_Rect src{static_cast<int>(std::lround(source.x * picture->width)),
                 static_cast<int>(std::lround(source.y * picture->height)),
                 static_cast<int>(std::lround(source.width * picture->width)),
                 static_cast<int>(std::lround(source.height * picture->height))};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_FRect dst{area.x, area.y, area.width, area.height};
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
    ++stats_.pictures;
    if (lighten <= 0) return;
    // White laid over at the share asked for: each pixel mixed towards
    // white, whatever its own colour.
    SDL_Texture* white = cached_texture(silhouettes_, picture, true);
    if (!white) return;
    // With `lighten` 0.25, an opaque pixel's channel of 0.4 becomes 0.4 * 0.75 + 0.25 = 0.55. The
    // factor `tint.a` fades the white along with the picture.
    modulate(white, {1, 1, 1, lighten * tint.a});
    SDL_RenderCopyF(renderer_, white, &src, &dst);
    ++stats_.pictures;
}

void Painter::draw_triangles(std::span<const Vertex2D> vertices,
                             const std::shared_ptr<const Picture>& picture) {
    // Leftover vertices that make no whole triangle are dropped: 8 become 6.
    std::size_t n = vertices.size() / 3 * 3;
    if (n == 0) return;
    SDL_Texture* tex = nullptr;
    if (picture) {
        tex = texture_for(picture);
        if (!tex) return;
        // Clears any tint left by draw_picture on the same texture; here the colour comes from the
        // vertices.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    // The buffer keeps its capacity between calls, so a steady load stops allocating.
    vertex_scratch_.resize(n * sizeof(SDL_Vertex));
    auto* out = reinterpret_cast<SDL_Vertex*>(vertex_scratch_.data());
    bool blend = tex != nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex2D& v = vertices[i];
        out[i] = SDL_Vertex{{v.position.x, v.position.y}, sdl_color(v.color), {v.uv.x, v.uv.y}};
        // One translucent vertex turns blending on for the whole list.
        blend = blend || out[i].color.a < 255;
    }
    set_blend(blend);
    SDL_RenderGeometry(renderer_, tex, out, static_cast<int>(n), nullptr, 0);
    stats_.triangles += static_cast<int>(n / 3);
}

void Painter::draw_text(std::string_view text, Rect area, const TextLook& look) {
    if (text.empty() || look.color.a <= 0) return;
    const float zoom = look.zoom > 0 ? look.zoom : 1.0f;
    // The text is laid out unzoomed and enlarged by the copy, so a 200 pixel area at zoom 2 wraps
    // at 100. At least 1, because 0 stands for no wrapping.
    int wrap = look.wrap ? std::max(1, static_cast<int>(std::ceil(area.width / zoom))) : 0;
    const RenderedText& t = text_->get(text, look.pixel_size, look.bold, wrap, look.alignment);
    if (!t.texture) return;
    SDL_Texture* texture = t.texture.get();
    int a = static_cast<int>(look.alignment);
    // The alignment's number is read as a 3 by 3 grid, row by row, so its enum order matters. 5
    // gives column 2, row 1: text 40 wide in an area of 100 starts 60 in, at the right edge,
    // halfway down.
    int column = a % 3, row = a / 3;
    const float width = t.width * zoom, height = t.height * zoom;
    float x = area.x + (area.width - width) * 0.5f * column;
    float y = area.y + (area.height - height) * 0.5f * row;
    modulate(texture, look.color);
    // Whole pixels keep the glyphs crisp (an unscaled copy, unless zoomed).
    SDL_FRect dst{std::round(x), std::round(y), width, height};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    ++stats_.texts;
}

// Both `wrap_width` and the result are in unzoomed pixels, as look.zoom is not applied here.
Vec2 Painter::measure_text(std::string_view text, const TextLook& look, float wrap_width) {
    int wrap = look.wrap && wrap_width > 0 ? static_cast<int>(std::ceil(wrap_width)) : 0;
    const RenderedText& t = text_->get(text, look.pixel_size, look.bold, wrap, look.alignment);
    return {static_cast<float>(t.width), static_cast<float>(t.height)};
}

// Also nullptr while a raster is already open or when SDL fails, so callers need the
// draw_triangles path as well. A raster that was handed out must be closed with end_scene_raster
// before it shows.
SpanRaster* Painter::begin_scene_raster() {
    if (!software_ || scene_raster_) return nullptr;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) return nullptr;
    if (!scene_texture_ || w != scene_width_ || h != scene_height_) {
        // The frame's own layout (32-bit, no alpha), so putting it on the
        // frame is a plain copy.
        scene_texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                               SDL_TEXTUREACCESS_STREAMING, w, h));
        if (!scene_texture_) {
            log_error(std::string("cannot make the scene's texture: ") + SDL_GetError());
            // This also ends the 254 rule in modulate, which goes by the same flag.
            software_ = false;  // the triangles go through SDL from now on
            return nullptr;
        }
        SDL_SetTextureBlendMode(scene_texture_.get(), SDL_BLENDMODE_NONE);
        scene_width_ = w;
        scene_height_ = h;
    }
    void* pixels = nullptr;
    int pitch = 0;
    // SDL gives a locked texture for writing only: the old pixels may not be there, so the scene
    // has to fill the whole area.
    if (SDL_LockTexture(scene_texture_.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
    // SDL counts a row in bytes and the raster in 32-bit pixels: a pitch of 2560 becomes 640,
    // which may be more than `w`.
    return &scene_raster_.emplace(static_cast<std::uint32_t*>(pixels), w, h,
                                  pitch / static_cast<int>(sizeof(std::uint32_t)));
}

void Painter::end_scene_raster() {
    if (!scene_raster_) return;
    // The raster goes first, because its pixel pointer is no longer valid once the texture is
    // unlocked.
    scene_raster_.reset();
    SDL_UnlockTexture(scene_texture_.get());
    // The copy covers the whole output without blending, so it hides whatever was drawn earlier in
    // the frame; the UI has to come after it.
    SDL_RenderCopy(renderer_, scene_texture_.get(), nullptr, nullptr);
}

void Painter::flush() {
    SDL_RenderFlush(renderer_);
}

void Painter::end_frame() {
    text_->end_frame();
    // Sweeping every 60th frame keeps the cost low; a dead picture's texture may linger until
    // then.
    if (++frames_ % 60 == 0) {
        auto gone = [](const auto& entry) { return entry.first.expired(); };
        std::erase_if(textures_, gone);
        std::erase_if(silhouettes_, gone);
    }
}

// An output of no size gives an empty picture, a failed read gives nullptr; callers have to tell
// the two apart.
std::shared_ptr<Picture> Painter::read_pixels() const {
    Vec2 s = size();
    auto picture = std::make_shared<Picture>(static_cast<int>(s.x), static_cast<int>(s.y));
    if (picture->empty()) return picture;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels.data(),
                             picture->width * 4) != 0) {
        log_error(std::string("cannot read the frame: ") + SDL_GetError());
        return nullptr;
    }
    return picture;
}

}  // namespace engine
