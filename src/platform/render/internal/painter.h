#pragma once
// 2D drawing on the frame: filled rectangles, pictures, text and triangle
// lists, in output pixels (origin top left, y down). The 3D scene, the
// retained UI and the immediate-mode passes all draw through one Painter,
// which owns the textures made from pictures and the rendered text.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math/color.h"
#include "platform/render/internal/span_raster.h"
#include "platform/render/internal/text_cache.h"
#include "platform/render/picture.h"
#include "platform/render/rect.h"

namespace engine {

struct Vertex2D {
    Vec2 position;
    Color color;
    Vec2 uv;  // texture coordinates, 0..1; unused without a picture
};

struct PainterStats {
    int triangles = 0;
    int pictures = 0;
    int texts = 0;
    int rectangles = 0;
};

class Painter {
  public:
    // Draws with `renderer`, which the caller keeps alive longer than this.
    explicit Painter(SDL_Renderer* renderer, TextCache::Options fonts = {});
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    Vec2 size() const;  // output pixels

    void clear(Color color);
    void fill_rect(Rect area, Color color);
    // Horizontal bands from `top` to `bottom`: banded fills cost far less
    // than a per-pixel gradient in the software renderer.
    void fill_vertical_gradient(Rect area, Color top, Color bottom, int bands = 48);
    // `source` is the part of the picture to show, in 0..1 texture units;
    // `lighten` mixes each drawn pixel that share of the way to white (a
    // lit button, whatever the colours of its picture).
    void draw_picture(const std::shared_ptr<const Picture>& picture, Rect area,
                      Color tint = Color::white(), Rect source = {0, 0, 1, 1}, float lighten = 0);
    // Triangles, three vertices each; with a picture they are textured.
    void draw_triangles(std::span<const Vertex2D> vertices,
                        const std::shared_ptr<const Picture>& picture = nullptr);

    // Text laid out in `area`: wrapped to its width when look.wrap, placed
    // by look.alignment, clipped by nothing (overflow shows, as labels do).
    void draw_text(std::string_view text, Rect area, const TextLook& look);
    // The size the text would take.
    Vec2 measure_text(std::string_view text, const TextLook& look, float wrap_width = 0);

    // On the software renderer the 3D scene is filled into a picture as
    // big as the output (see span_raster.h), which end_scene_raster() puts
    // on the frame; nullptr on an accelerated renderer, whose GPU fills
    // triangles itself (through draw_triangles).
    SpanRaster* begin_scene_raster();
    void end_scene_raster();

    // Runs the drawing queued so far (SDL batches it until presenting).
    void flush();

    // Called once a frame after presenting: ages the caches.
    void end_frame();
    // The pixels drawn so far this frame.
    std::shared_ptr<Picture> read_pixels() const;

    const PainterStats& stats() const { return stats_; }
    TextCache& text_cache() { return *text_; }

  private:
    using TextureCache = std::vector<std::pair<std::weak_ptr<const Picture>, sdl::TexturePtr>>;
    SDL_Texture* texture_for(const std::shared_ptr<const Picture>& picture);
    // The picture's texture in `cache`, made on first use; a silhouette is
    // the picture in white, its opacity kept.
    SDL_Texture* cached_texture(TextureCache& cache, const std::shared_ptr<const Picture>& picture,
                                bool silhouette);
    void set_blend(bool blend);
    // Tints a texture for its next copy (see keep_modulation_on).
    void modulate(SDL_Texture* texture, Color tint) const;

    SDL_Renderer* renderer_;
    bool software_ = false;
    sdl::TexturePtr scene_texture_;
    int scene_width_ = 0, scene_height_ = 0;
    std::optional<SpanRaster> scene_raster_;
    std::unique_ptr<TextCache> text_;
    TextureCache textures_;
    TextureCache silhouettes_;
    std::vector<int> index_scratch_;
    std::vector<char> vertex_scratch_;
    PainterStats stats_;
    int frames_ = 0;
};

}  // namespace engine
