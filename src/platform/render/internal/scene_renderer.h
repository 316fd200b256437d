#pragma once
// Draws a world's renderer components as seen by a camera: the sky, then
// every enabled renderer on an active object that the camera can see,
// flat-shaded by the scene's light and drawn back to front.

#include <vector>

#include "platform/render/internal/painter.h"
#include "platform/render/internal/scene_geometry.h"

namespace engine {

class Camera;
class World;

// Where a ground lies, for the shadows on it.
struct GroundArea {
    float min_x, max_x, min_z, max_z, y;
};

struct SceneStats {
    int renderers_drawn = 0;
    int renderers_culled = 0;  // outside the view volume
    int triangles = 0;
};

class SceneRenderer {
  public:
    // Without a camera only the background is drawn.
    void draw(World& world, Painter& painter, Camera* camera);
    const SceneStats& stats() const { return stats_; }

  private:
    // Through SDL's triangles (an accelerated renderer) in as few batches
    // as blending allows.
    void draw_batched(Painter& painter);

    SceneStats stats_;
    SceneGeometry geometry_;
    std::vector<GroundArea> grounds_;
    std::vector<Vertex2D> vertices_;
};

// Fills the geometry's shapes into `raster` in drawing order.
void fill_scene(SceneGeometry& geometry, SpanRaster& raster);

// The camera the frame is drawn with: the main camera, else the first
// enabled camera of the world.
Camera* drawing_camera(World& world);

}  // namespace engine
