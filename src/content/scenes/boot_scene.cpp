// The boot scene: the title, the consent question (hidden: the boot records
// consent itself), the loading panel with the fake progress bar, the
// release-date checker and the cross-promotion client, which starts its
// downloads here and stays for the whole run.
#include "content/scenes/boot_scene.h"
#include "ads/analytics_events.h"
#include "ads/promo/get_data_from_server.h"
#include "ads/promo/promo_config.h"
#include "ads/read_date.h"
#include "boot/fake_loading.h"
#include "boot/preloadingscene.h"
#include "content/sound/clip_bank_warm_up.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace content {
namespace {

using engine::Color;

// Seconds the boot's progress bar takes, whatever the real load does.
constexpr float kBootProgressSeconds = 2.0f;

void add_camera(engine::World& world) {
    engine::GameObject& cam = world.create_object("Main Camera");
    cam.set_tag("MainCamera");
    auto& camera = cam.add_component<engine::Camera>();
    camera.draw_sky = false;
    camera.background = Color::hex(0x15181d);
}

engine::GameObject& build_progress_panel(engine::World& world, engine::Transform& root,
                                         kravok::fake_loading*& logic) {
    engine::RectTransform& panel = engine::create_ui_element(world, "loading_panel", root);
    panel.stretch();
    engine::Transform& at = panel.transform();
    engine::create_image(world, at, "bar_track", {0.5f, 0.25f}, {0, 0}, {640, 36},
                         Color(0, 0, 0, 0.6f));
    engine::Image& bar = engine::create_image(world, at, "bar", {0.5f, 0.25f}, {0, 0}, {628, 24},
                                              Color::hex(0x4fd06a));
    engine::Text& pct =
        engine::create_label(world, at, "0%", {0.5f, 0.25f}, {0, -50}, {200, 40}, 28);

    logic = &panel.game_object().add_component<kravok::fake_loading>();
    logic->timeToLoad = kBootProgressSeconds;
    logic->buttonToLoad = &bar;
    logic->PercentageText = &pct;
    panel.game_object().set_active(false);
    return panel.game_object();
}

engine::GameObject& build_consent_dialog(engine::World& world, engine::Transform& root,
                                         engine::Ref<kravok::preloadingscene> boot) {
    engine::Image& dialog = engine::create_image(world, root, "dialog", {0.5f, 0.5f}, {0, -40},
                                                 {760, 320}, Color::hex(0x27303b));
    engine::Transform& at = dialog.transform();
    engine::create_label(world, at,
                         "Kravok is free and shows ads. May the ads be picked to suit you?",
                         {0.5f, 0.5f}, {0, 70}, {680, 120}, 28);
    for (bool accept : {true, false}) {
        engine::Button& b = engine::create_button(
            world, at, accept ? "Yes" : "No", {0.5f, 0.5f}, {accept ? -150.0f : 150.0f, -80},
            {240, 80}, accept ? Color::hex(0x3a8a4a) : Color::hex(0x8a3a3a));
        b.add_on_click([boot, accept] {
            if (kravok::preloadingscene* p = boot.get()) p->yes_consent(accept);
        });
    }
    dialog.game_object().set_active(false);
    return dialog.game_object();
}

}  // namespace

void build_boot_scene(engine::World& world) {
    add_camera(world);
    engine::Canvas& canvas = engine::create_canvas(world, "BootCanvas");
    engine::Transform& root = canvas.transform();
    engine::create_label(world, root, "KRAVOK", {0.5f, 0.5f}, {0, 150}, {900, 160}, 110).bold =
        true;

    // The release date is the build's (assets/promo.json). The scene wakes
    // its objects once built, so the checker checks against this date.
    engine::GameObject& checker = world.create_object("date_checker");
    auto& gate = checker.add_component<kravok::read_date>();
    const auto promo = kravok::promo_config(world);
    gate.expected_date = promo->release_day;
    gate.expected_month = promo->release_month;
    gate.expected_year = promo->release_year;

    engine::GameObject& ads_obj = world.create_object("Get_Data_From_Server");
    ads_obj.add_component<kravok::Get_Data_From_Server>();
    // The ad counter sits with the client: both are found by its tag "ads_obj".
    ads_obj.add_component<kravok::Ads_Count_Analytics>();

    auto& boot = world.create_object("preloadingscene").add_component<kravok::preloadingscene>();
    kravok::fake_loading* progress = nullptr;
    boot.loading_panel = &build_progress_panel(world, root, progress);
    boot.dialog = &build_consent_dialog(world, root, &boot);
    boot.date_checker = &checker;
    progress->preloadingscene_script = &boot;
    world.create_object("clip_bank_warm_up").add_component<ClipBankWarmUp>();
}

}  // namespace content
