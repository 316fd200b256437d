#pragma once
// A world with the program's own services, installed as `kravok --headless`
// installs them (input, phone services, the preferences store in a
// temporary folder, physics, animation, recorded sound, a headless display
// that keeps every frame, the UI), and the game's content registered. For
// tests of the shipped scenes as a player meets them.

#include <memory>
#include <string_view>

#include "app/command_line.h"
#include "app/platform_services.h"
#include "content/game_content.h"
#include "platform/input/input.h"
#include "platform/prefs/temp_folder.h"
#include "platform/render/display.h"
#include "progress/scene_names.h"
#include "support/test_world.h"

namespace testing_support {

class AppWorld {
  public:
    // A small window keeps the software renderer quick.
    // Saved progress goes to a temporary folder, as --data-dir sends it.
    explicit AppWorld(int width = 320, int height = 180, std::uint64_t seed = 5)
        : width_(width), height_(height), seed_(seed) {
        open();
    }

    TestWorld& world() { return *world_; }
    engine::ScriptedInput& script() { return world_->service<engine::Input>()->script(); }
    // Headless runs draw only the frames a screenshot needs; a test that
    // looks at frames asks for all of them (and keeps the last).
    void draw_every_frame() {
        if (display_) display_->set_draw_every_frame(true);
    }
    // The frame drawn last, or nullptr before the first.
    const engine::Picture* last_frame() const {
        return display_ && display_->last_frame() ? display_->last_frame().get() : nullptr;
    }
    void load(std::string_view scene) { world_->scenes().load(scene); }
    // The level scene entered as a player does: Return skips the walk-in,
    // then closes its start panels (the first level's information, the
    // start card). True once its fight runs.
    bool start_level_fight() {
        load(kravok::scene::level);
        world_->run_frames(2);
        script().tap(engine::Key::Return);
        world_->run_frames(30);
        for (int i = 0; i < 8 && world_->time().time_scale() == 0; ++i) {
            script().tap(engine::Key::Return);
            world_->run_frames(3);
        }
        return world_->time().time_scale() > 0;
    }
    // Where the game keeps its preferences file.
    const std::filesystem::path& data_folder() const { return folder_.path(); }
    // Quits and starts the program again on the same saved progress (no
    // scene is loaded yet).
    void restart() {
        world_.reset();
        open();
    }

  private:
    void open() {
        world_ = std::make_unique<TestWorld>(engine::WorldOptions{seed_, {{}, folder_.path(), {}}});
        app::CommandLine options;
        options.headless = true;
        options.data_dir = folder_.path().string();
        options.window_width = width_;
        options.window_height = height_;
        app::install_services(*world_, options);
        display_ = world_->service<engine::Display>();
        if (display_) display_->set_keep_frames(true);
        content::register_game(*world_);
    }

    TempFolder folder_;  // outlives the world and its store
    int width_;
    int height_;
    std::uint64_t seed_;
    std::unique_ptr<TestWorld> world_;
    engine::Display* display_ = nullptr;
};

// Mean brightness of a picture, 0 (black) to 255 (white).
inline float mean_brightness(const engine::Picture& p) {
    double sum = 0;
    for (std::size_t i = 0; i + 3 < p.pixels.size(); i += 4)
        sum += (p.pixels[i] + p.pixels[i + 1] + p.pixels[i + 2]) / 3.0;
    const std::size_t n = p.pixels.size() / 4;
    return n ? static_cast<float>(sum / static_cast<double>(n)) : 0.0f;
}

}  // namespace testing_support
