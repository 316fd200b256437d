#pragma once
// The retained UI as a world service. At the start of every frame (after the
// input service has gathered the pointers) it lays out every canvas and
// delivers pointer events; in the drawing step, after the 3D scene, it draws
// the canvases: by sort order, each in hierarchy order (parents before
// children, siblings in order), so later elements cover earlier ones and
// catch pointers first. The element under the mouse hears of the mouse
// coming and going (buttons light up). After the pointers, the keyboard and the game pad
// reach the buttons of the panel shown last (see button_navigation.h).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math/vec.h"
#include "platform/core/ref.h"
#include "platform/core/service.h"
#include "platform/ui/button_navigation.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class World;

class UiSystem : public Service {
  public:
    static UiSystem* of(World& world) { return world_service(world); }

    // The window the UI fills: the display's, else the input's, else 1280x720.
    Vec2 screen_size(World& world) const;

    // Top-level canvases in drawing order.
    std::vector<Canvas*> canvases(World& world) const;
    // The graphics that catch pointers at a screen point, topmost first.
    std::vector<Graphic*> raycast_all(World& world, Vec2 screen) const;
    // The object of the topmost graphic at a screen point, or nullptr.
    GameObject* raycast(World& world, Vec2 screen) const;

    // Lays out every canvas for the current window size.
    void layout(World& world);

    void begin_frame(World& world) override;
    void draw(World& world) override;

    NavigationState& navigation() { return navigation_; }

  private:
    static UiSystem* world_service(World& world);
    struct PointerState {
        Ref<GameObject> press;  // gets up
        Ref<GameObject> drag;
        Ref<GameObject> click;
        Vec2 press_position;
        const Canvas* canvas = nullptr;
        bool seen = false;
    };
    // The top-level canvases in drawing order, each with its graphics in
    // drawing order: kept while the world's structure and the canvases'
    // sort orders stay as they were, so a steady frame neither walks the
    // trees nor allocates.
    struct DrawList {
        const World* world = nullptr;
        std::uint64_t structure = ~std::uint64_t{0};
        std::vector<Canvas*> canvases;
        std::vector<int> sort_orders;
        std::vector<std::vector<Graphic*>> graphics;
    };
    const DrawList& draw_list(World& world) const;
    void deliver_pointers(World& world);
    void deliver_hover(World& world);

    mutable DrawList draw_list_;
    std::unordered_map<int, PointerState> pointers_;
    // What the mouse (or the first finger) is over: it got an enter.
    Ref<GameObject> hovered_;
    NavigationState navigation_;
};

}  // namespace engine
