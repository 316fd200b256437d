/*
 * Keeps one list of active canvases and their graphics in drawing order, and uses it for layout,
 * hit tests and painting. begin_frame lays out first so that pointers meet current rectangles,
 * then delivers pointer events, hover and key navigation in that order. draw lays out once more
 * and paints the list from back to front, while hit tests walk it from front to back. The pointer
 * table remembers, from press to release, which objects took the press, the drag and the click.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

// Graphics in drawing order under `t`.
void collect(Transform& t, std::vector<Graphic*>& out) {
    // A parent's graphics come before those of its children, and earlier siblings before later
    // ones, so children are painted over their parent. An inactive object leaves out everything
    // below it.
    GameObject& o = t.game_object();
    if (!o.active_in_hierarchy()) return;
    o.for_each_component<Graphic>([&](Graphic& g) {
        if (g.is_active_and_enabled()) out.push_back(&g);
    });
    for (Transform* child : t.children()) collect(*child, out);
}

// The nearest object, from `o` upwards, with a component that is a T.
template <class T>
GameObject* handler_object(GameObject* o) {
    // The handler interfaces do not derive from Component, so the cast is needed to ask whether a
    // handler is enabled. An object whose handlers are all disabled is passed over and the search
    // goes on upwards.
    for (; o; o = o->parent_object()) {
        for (T* h : o->get_components<T>()) {
            auto* c = dynamic_cast<Component*>(h);
            if (c && c->is_active_and_enabled()) return o;
        }
    }
    return nullptr;
}

// Calls `fn` on every live handler of type T on the object.
template <class T, class Fn>
void send(GameObject* o, Fn fn) {
    // The object may have been destroyed since the press was recorded. Each handler is tested just
    // before its call, so one that an earlier handler disabled is skipped.
    if (!o || !o->alive()) return;
    for (T* h : o->get_components<T>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (c && c->is_active_and_enabled()) fn(*h);
    }
}

}  // namespace

UiSystem* UiSystem::world_service(World& world) {
    return world.service<UiSystem>();
}

Vec2 UiSystem::screen_size(World& world) const {
    // The display's size comes first, then the input's if it is at least one pixel each way; the
    // fixed size gives layout something to work with when there is neither.
    if (Display* d = world.service<Display>(); d && d->ok()) return d->size();
    if (Input* in = world.service<Input>()) {
        Vec2 s = in->screen_size();
        if (s.x >= 1 && s.y >= 1) return s;
    }
    return {1280, 720};
}

// Returns the cached list while the world, its structure version and the canvases' sort orders are
// the same. The list is filtered by active and enabled state, so it relies on the version changing
// with those. The reference is to a shared member that a later call may refill.
const UiSystem::DrawList& UiSystem::draw_list(World& world) const {
    DrawList& l = draw_list_;
    if (l.world == &world && l.structure == world.structure_version()) {
        // sort_order is a plain comparison of stored values, so a changed order is noticed without
        // a new structure version.
        bool same_order = true;
        for (std::size_t i = 0; i < l.canvases.size(); ++i)
            same_order = same_order && l.canvases[i]->sort_order == l.sort_orders[i];
        if (same_order) return l;
    }
    l.world = &world;
    l.structure = world.structure_version();
    l.canvases.clear();
    for (Canvas* c : world.components_of<Canvas>())
        if (c->is_active_and_enabled() && c->top_level()) l.canvases.push_back(c);
    // Stable, in place (std::stable_sort takes a buffer every rebuild), and
    // there are only a handful of canvases.
    for (std::size_t i = 1; i < l.canvases.size(); ++i) {
        Canvas* c = l.canvases[i];
        std::size_t j = i;
        for (; j > 0 && l.canvases[j - 1]->sort_order > c->sort_order; --j)
            l.canvases[j] = l.canvases[j - 1];
        l.canvases[j] = c;
    }
    l.sort_orders.clear();
    l.graphics.resize(l.canvases.size());
    for (std::size_t i = 0; i < l.canvases.size(); ++i) {
        l.sort_orders.push_back(l.canvases[i]->sort_order);
        // Clearing keeps the vector's capacity for the next fill.
        l.graphics[i].clear();
        collect(l.canvases[i]->transform(), l.graphics[i]);
    }
    return l;
}

std::vector<Canvas*> UiSystem::canvases(World& world) const {
    return draw_list(world).canvases;
}

void UiSystem::layout(World& world) {
    Vec2 size = screen_size(world);
    for (Canvas* c : draw_list(world).canvases) {
        c->set_screen_size(size);
        c->update_layout();
    }
}

std::vector<Graphic*> UiSystem::raycast_all(World& world, Vec2 screen) const {
    std::vector<Graphic*> hits;
    const DrawList& list = draw_list(world);
    // Going backwards through canvases and graphics puts the topmost hit first, which raycast()
    // depends on. The index is tested before it is lowered, so the unsigned value stops correctly
    // at 0.
    for (std::size_t i = list.canvases.size(); i-- > 0;) {
        const std::vector<Graphic*>& drawn = list.graphics[i];
        for (auto g = drawn.rbegin(); g != drawn.rend(); ++g) {
            RectTransform* rt = (*g)->rect_transform();
            if ((*g)->raycast_target && rt && rt->contains_screen_point(screen)) hits.push_back(*g);
        }
    }
    return hits;
}

GameObject* UiSystem::raycast(World& world, Vec2 screen) const {
    auto hits = raycast_all(world, screen);
    return hits.empty() ? nullptr : &hits.front()->game_object();
}

void UiSystem::begin_frame(World& world) {
    layout(world);
    deliver_pointers(world);
    deliver_hover(world);
    navigate_buttons(world, navigation_);
}

void UiSystem::deliver_hover(World& world) {
    const Pointer* mouse = nullptr;
    if (Input* input = world.service<Input>()) {
        for (const Pointer& p : input->pointers())
            if (p.id == 0) mouse = &p;
    }
    // Handler objects are compared, not the graphics hit, so moving from a button's icon to its
    // background is no exit. An exit handler is told only on an object that also has an enter
    // handler. Without pointer 0 `over` is null, and the object hovered before gets its exit.
    GameObject* over =
        mouse ? handler_object<PointerEnterHandler>(raycast(world, mouse->position)) : nullptr;
    GameObject* before = hovered_.get();
    if (over == before) return;
    PointerEvent e;
    if (mouse) e = PointerEvent{0, mouse->position, mouse->delta, mouse->position, nullptr};
    send<PointerExitHandler>(before, [&](PointerExitHandler& h) { h.on_pointer_exit(e); });
    hovered_ = over;
    send<PointerEnterHandler>(over, [&](PointerEnterHandler& h) { h.on_pointer_enter(e); });
}

void UiSystem::deliver_pointers(World& world) {
    Input* input = world.service<Input>();
    // Each pointer still reported by the input sets its mark again below; entries left unmarked
    // have vanished.
    for (auto& [id, state] : pointers_) state.seen = false;
    if (input) {
        for (const Pointer& p : input->pointers()) {
            PointerState& s = pointers_[p.id];
            s.seen = true;
            PointerEvent e{p.id, p.position, p.delta, s.press_position, s.canvas};
            if (p.pressed) {
                GameObject* hit = raycast(world, p.position);
                // A new press replaces all that the entry held, so the mark is set again, and the
                // event built above from the old state gets its press position and canvas anew.
                s = PointerState{};
                s.seen = true;
                s.press_position = p.position;
                if (hit) {
                    if (auto* rt = hit->get_component<RectTransform>()) s.canvas = rt->canvas();
                }
                e.press_position = p.position;
                e.canvas = s.canvas;
                GameObject* down = handler_object<PointerDownHandler>(hit);
                // The object that took the down event also gets the up event; one with only an up
                // handler is used when nobody took the down.
                s.press = down ? down : handler_object<PointerUpHandler>(hit);
                // Drag and click look for their own nearest handler, so a button inside a
                // draggable panel can take the click while the panel takes the drag. The targets
                // are chosen before the down handler runs, as it may change the screen.
                s.drag = handler_object<DragHandler>(hit);
                s.click = handler_object<PointerClickHandler>(hit);
                send<PointerDownHandler>(down,
                                         [&](PointerDownHandler& h) { h.on_pointer_down(e); });
            } else if (p.delta.x != 0 || p.delta.y != 0) {
                // Also in the frame it is lifted: a quick swipe moves and ends at once.
                send<DragHandler>(s.drag.get(), [&](DragHandler& h) { h.on_drag(e); });
            }
            // Not an else branch: a tap pressed and released within one frame still gets down, up
            // and click.
            if (p.released) {
                send<PointerUpHandler>(s.press.get(),
                                       [&](PointerUpHandler& h) { h.on_pointer_up(e); });
                // The hit test is repeated after the up event, which may have changed the screen.
                // Pressing on a button's caption and lifting over its background counts as a
                // click, since both lead to the same object.
                GameObject* over = handler_object<PointerClickHandler>(raycast(world, p.position));
                if (over && s.click.get() == over)
                    send<PointerClickHandler>(
                        over, [&](PointerClickHandler& h) { h.on_pointer_click(e); });
                // `s` refers to this entry and must not be used after the erase.
                pointers_.erase(p.id);
            }
        }
    }
    // A pointer that vanished without being lifted (a device unplugged)
    // still ends its press, so no button stays held.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        // The entry stores no later position, so the event carries the press position and no
        // movement. Only the up event is sent, never a click.
        PointerEvent e{
            it->first, it->second.press_position, {}, it->second.press_position, it->second.canvas};
        send<PointerUpHandler>(it->second.press.get(),
                               [&](PointerUpHandler& h) { h.on_pointer_up(e); });
        it = pointers_.erase(it);
    }
}

void UiSystem::draw(World& world) {
    Display* display = world.service<Display>();
    if (!display || !display->drawing() || !display->painter()) return;
    layout(world);  // effects moved things during the frame
    Painter& painter = *display->painter();
    // Fetched after the layout so that painting uses the list as it stands now; lower sort orders
    // are painted first and end up underneath.
    const DrawList& list = draw_list(world);
    for (std::size_t i = 0; i < list.canvases.size(); ++i)
        for (Graphic* g : list.graphics[i]) g->paint(painter, *list.canvases[i]);
}

}  // namespace engine
