#include "content/ui/loading_panel.h"
#include "boot/loading_text.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {

engine::GameObject& build_loading_panel(engine::World& world, engine::Transform& canvas_root,
                                        std::vector<engine::Ref<engine::GameObject>> hide) {
    using engine::Color;
    engine::RectTransform& panel = engine::create_ui_element(world, "loading_panel", canvas_root);
    panel.stretch();
    // Opaque, so nothing behind it can be pressed while it loads.
    panel.game_object().add_component<engine::Image>().color = Color::hex(0x15181d);
    engine::Transform& at = panel.transform();

    engine::create_label(world, at, "Loading", {0.5f, 0.5f}, {0, 80}, {600, 60}, 40).bold = true;
    engine::create_image(world, at, "bar_track", {0.5f, 0.5f}, {0, 0}, {640, 36},
                         Color(0, 0, 0, 0.6f));
    engine::Image& glow = engine::create_image(world, at, "loading_bar_bg", {0.5f, 0.5f}, {0, 0},
                                               {640, 36}, Color::hex(0x2e6b3a));
    glow.set_type(engine::ImageType::Filled);
    // As long as its frame and filled by the same fraction, so the two end
    // together: a narrower bar, inset at the left, ran out past the frame's
    // end below half way.
    engine::Image& bar = engine::create_image(world, at, "loading_bar", {0.5f, 0.5f}, {0, 0},
                                              {640, 24}, Color::hex(0x4fd06a));
    bar.set_type(engine::ImageType::Filled);
    engine::Text& pct =
        engine::create_label(world, at, "0%", {0.5f, 0.5f}, {0, -50}, {200, 40}, 28);

    auto& loading = panel.game_object().add_component<kravok::loading_text>();
    loading.objs = std::move(hide);
    loading.percentage_loaded = &pct;
    loading.loading_bar = &bar;
    loading.loading_bar_bg = &glow;

    panel.game_object().set_active(false);
    return panel.game_object();
}

void load_through(engine::GameObject* panel, std::string_view scene) {
    if (!panel) return;
    // The panel's activation (hiding the screen behind it) comes first.
    panel->set_active(true);
    panel->send_message("start_loading", std::string(scene), engine::Receiver::Required);
}

}  // namespace content
