/*
 * Builds the render demo in three steps: props, walking figures, then the canvas with its labels,
 * bars, icons and button. The crate's renderer is the one link between them: build_props hands it
 * out and build_screen passes it to the DemoCounter behind the button. Each press then goes from
 * the button through DemoCounter to the label and the crate's colour. register_render_demo only
 * hands the builder to the scene list, while build_render_demo can also be called directly on a
 * world.
 */
#include "platform/ui/demo_scene.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/icons.h"
#include "platform/render/light.h"
#include "platform/render/renderers.h"
#include "platform/render/stand_in_stickman.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace engine {
namespace {

GameObject& prop(World& world, const char* name, Vec3 at) {
    GameObject& o = world.create_object(name);
    o.transform().set_position(at);
    return o;
}

// Gives back the crate's renderer through box_out for the button to recolour. Each prop's y is
// half its height (crate 1.4 at 0.7, ball of radius 0.8 at 0.8, pillar 2.2 at 1.1), so change size
// and position together to keep them standing on the ground at 0.
void build_props(World& world, BoxRenderer*& box_out) {
    GameObject& ground = prop(world, "Ground", {0, 0, 0});
    auto& g = ground.add_component<GroundRenderer>();
    g.size = {40, 18};
    g.color = Color::hex(0x6f9a5c);
    g.tile_size = 2;
    g.tile_color = Color::hex(0x638c52);

    GameObject& crate = prop(world, "Crate", {-3.2f, 0.7f, -0.5f});
    crate.transform().set_euler_angles({0, 25, 0});
    auto& box = crate.add_component<BoxRenderer>();
    box.size = {1.4f, 1.4f, 1.4f};
    box.color = Color::hex(0xc8553d);
    crate.add_component<BlobShadowRenderer>().radius = 1.0f;
    box_out = &box;

    GameObject& ball = prop(world, "Ball", {3.4f, 0.8f, -1.2f});
    ball.add_component<SphereRenderer>().radius = 0.8f;
    ball.get_component<SphereRenderer>()->color = Color::hex(0x3f7cc4);
    ball.add_component<BlobShadowRenderer>().radius = 0.8f;

    GameObject& pillar = prop(world, "Pillar", {5.6f, 1.1f, -3});
    auto& capsule = pillar.add_component<CapsuleRenderer>();
    capsule.radius = 0.45f;
    capsule.height = 2.2f;
    capsule.color = Color::hex(0xe0b84a);
    pillar.add_component<BlobShadowRenderer>().radius = 0.5f;
}

void build_fighters(World& world) {
    struct Figure {
        Vec3 at;
        float facing;
        std::uint32_t color;
        float phase;
    };
    // The phases 0, 1.5 and 3 differ so that the three do not walk in step.
    for (const Figure& f :
         {Figure{{-0.6f, 0, 0.8f}, 90, 0x1c1c1c, 0}, Figure{{1.4f, 0, 0.2f}, -90, 0xb03030, 1.5f},
          Figure{{-5.5f, 0, -2.5f}, 30, 0x2f4f8f, 3}}) {
        StandInStickman s = build_stand_in_stickman(world, f.at, Color::hex(f.color), f.facing);
        auto& walk = s.root->add_component<StandInWalk>();
        walk.bones = s;
        walk.phase = f.phase;
    }
}

// Counts the button's presses and recolours the crate with each one.
class DemoCounter : public Component {
  public:
    // Both references are checked at each press, so the count goes on if the label or the crate is
    // gone.
    Ref<Text> label;
    Ref<BoxRenderer> crate;
    int presses = 0;

    void pressed() {
        ++presses;
        if (Text* t = label.get()) t->set_text("Presses: " + std::to_string(presses));
        static constexpr std::uint32_t kColors[] = {0xc8553d, 0x4a9d5b, 0x8e5bb5, 0xd0a030};
        // The count has already gone up, so the first press takes entry 1. Entry 0 is the crate's
        // starting colour, which comes back on the fourth press. The 4 must match the length of
        // kColors.
        if (BoxRenderer* b = crate.get()) b->color = Color::hex(kColors[presses % 4]);
    }
};

void build_screen(World& world, BoxRenderer* crate) {
    Canvas& canvas = create_canvas(world, "DemoCanvas");
    Transform& root = canvas.transform();

    Image& header =
        create_image(world, root, "Header", {0.5f, 1}, {0, -40}, {1280, 80}, Color(0, 0, 0, 0.45f));
    // Replaces the fixed 1280 width given above: the anchors span the canvas's whole top edge, and
    // a size_delta of 0 across adds nothing to that span, so the header fits any window shape. The
    // height stays 80.
    header.get_component<RectTransform>()->anchor_min = {0, 1};
    header.get_component<RectTransform>()->anchor_max = {1, 1};
    header.get_component<RectTransform>()->size_delta = {0, 80};
    Text& title = create_label(world, header.transform(), "Kravok render demo", {0.5f, 0.5f}, {},
                               {800, 70}, 40);
    title.bold = true;

    create_image(world, root, "HealthBack", {0, 1}, {190, -120}, {320, 28}, Color(0, 0, 0, 0.6f));
    // Shares its anchor and position with the back, which is 8 units larger each way, so a 4 unit
    // border shows all round.
    Image& health = create_image(world, root, "HealthBar", {0, 1}, {190, -120}, {312, 20},
                                 Color::hex(0x4fd06a));
    health.set_type(ImageType::Filled);
    health.set_fill_amount(0.7f);
    create_label(world, root, "Fighter", {0, 1}, {100, -152}, {140, 30}, 20,
                 TextAnchor::MiddleLeft);

    for (int i = 0; i < 3; ++i) {
        IconGlyph glyphs[] = {IconGlyph::Coin, IconGlyph::Heart, IconGlyph::Star};
        Color colors[] = {Color::hex(0xf2c230), Color::hex(0xe04848), Color::hex(0xffffff)};
        // Icons run leftwards from the right edge, with centres at -60, -130 and -200. At 56 wide
        // and 70 apart they leave gaps of 14.
        create_image(world, root, "Icon", {1, 1}, {-60.0f - 70 * i, -120}, {56, 56}, colors[i],
                     make_icon(glyphs[i], 64));
    }

    Text& counter = create_label(world, root, "Presses: 0", {1, 0}, {-220, 150}, {300, 40}, 28);
    Button& button = create_button(world, root, "Press me", {1, 0}, {-220, 80}, {260, 80});
    auto& logic = button.game_object().add_component<DemoCounter>();
    logic.label = &counter;
    logic.crate = crate;
    // Captures a Ref and not the component itself, so a press after the counter is gone does
    // nothing.
    button.add_on_click([ref = Ref<DemoCounter>(&logic)] {
        if (DemoCounter* c = ref.get()) c->pressed();
    });

    create_label(world, root,
                 "Flat shading, one light, back-to-front sorting, blob shadows, a sky gradient",
                 {0, 0}, {420, 40}, {760, 40}, 18, TextAnchor::MiddleLeft);
}

}  // namespace

void build_render_demo(World& world) {
    GameObject& cam = prop(world, "Main Camera", {0, 2.6f, 9.5f});
    cam.set_tag("MainCamera");
    // From 2.6 up and 9.5 back to a point 1.1 up, the view tilts down by about 9 degrees.
    cam.transform().look_at({0, 1.1f, 0});
    auto& camera = cam.add_component<Camera>();
    camera.field_of_view = 50;

    GameObject& sun = prop(world, "Sun", {0, 10, 0});
    // Takes the shared default direction, so the light is aimed by that and not from the position
    // above.
    sun.transform().set_forward(default_light_direction());
    sun.add_component<Light>();

    // build_props must run before build_screen, since it fills this pointer; until then it is
    // null.
    BoxRenderer* crate = nullptr;
    build_props(world, crate);
    build_fighters(world);
    build_screen(world, crate);
}

void register_render_demo(World& world) {
    world.scenes().register_scene(
        {kRenderDemoScene, 90, [](World& w) { build_render_demo(w); }, {}});
}

}  // namespace engine
