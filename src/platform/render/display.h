#pragma once
// The window and the frame: an SDL window (or, headless, the same window on
// SDL's offscreen video driver), the renderer that draws into it, the
// painter everything draws with, presenting, fullscreen on F11, the
// window's size and vsync (the options screen sets them), and PNG
// screenshots (asked for on the command line, or taken by the player, see
// player_screenshot.h). It is a world service: in the frame's drawing step it
// clears and draws the 3D scene; the UI services draw after it; at the end
// of the frame it takes a due screenshot and presents.
//
// Where the machine has a GPU the accelerated renderer is used, with vsync.
// Without one, SDL's OpenGL path would run on a CPU rasteriser and cost
// about ten times more per frame than the software renderer presenting
// straight through X11 shared memory, so we take that direct path.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/service.h"
#include "platform/internal/sdl_owned.h"
#include "platform/render/internal/painter.h"
#include "platform/render/internal/scene_renderer.h"

namespace engine {

struct DisplayOptions {
    bool headless = false;
    int width = 1280;
    int height = 720;
    // How the window opens (windowed runs; a headless one has no screen).
    bool fullscreen = false;
    // Wait for the screen's refresh before showing a frame, where the
    // renderer can (a GPU's).
    bool vsync = true;
    std::string title = "Kravok";
    // A PNG of the frame numbered `screenshot_frame` (frames count from 1),
    // or of the last frame when it is -1.
    std::filesystem::path screenshot_path;
    int screenshot_frame = -1;
    // Where the player's own screenshots (F12) go; empty: nowhere, and the
    // player is told so.
    std::filesystem::path pictures_folder;
    // Headless runs draw only the frames a screenshot needs, unless this is
    // set; windowed runs always draw.
    bool draw_every_frame = false;
    TextCache::Options fonts;
};

class Display : public Service {
  public:
    // Chooses SDL's video driver; call before anything starts SDL's video
    // (the input service does), so a headless run never opens a real window.
    static void prepare_video(bool headless);

    explicit Display(DisplayOptions options);
    ~Display() override;

    // False when the window or the renderer could not be made (logged);
    // the game then runs without drawing.
    bool ok() const { return renderer_ != nullptr; }
    bool headless() const { return options_.headless; }
    // The window shows from the first frame presented on (never headless).
    bool window_shown() const;
    // The window's size in pixels, as pointers measure it.
    Vec2 size() const;
    const std::string& renderer_name() const { return renderer_name_; }

    // Whether this frame is drawn (ok, and windowed or wanted headless).
    bool drawing() const { return drawing_; }
    void set_draw_every_frame(bool every) { options_.draw_every_frame = every; }
    Painter* painter() { return painter_.get(); }
    const SceneStats& scene_stats() const { return scene_.stats(); }

    bool fullscreen() const { return fullscreen_; }
    void set_fullscreen(bool on);
    // Told each time the window goes fullscreen or back, by F11 too (the
    // game keeps the player's choice for the next start).
    std::function<void(bool)> fullscreen_changed;
    // The window's size when it is not fullscreen (while fullscreen, the
    // size it goes back to), centred again; no larger than the desktop's
    // usable area. False without a window.
    bool set_window_size(int width, int height);
    // The desktop's usable area (the screen less its panels); the window's
    // size when that is unknown (headless).
    Vec2 desktop_size() const;
    // Vsync is the renderer's: a GPU renderer can wait for the screen, the
    // software one presents at once.
    bool vsync_available() const { return vsync_available_; }
    bool vsync() const { return vsync_; }
    bool set_vsync(bool on);

    // Asks for a PNG of the current frame, written at its end.
    void request_screenshot(std::filesystem::path path);
    // The pixels of the frame drawn last (after its drawing step, before
    // presenting); nullptr when nothing was drawn.
    std::shared_ptr<const Picture> last_frame() const { return last_frame_; }
    // Keeps a copy of every drawn frame in last_frame() (tests read it).
    void set_keep_frames(bool keep) { keep_frames_ = keep; }

    // After the loop: writes a screenshot still owed. False (and a line on
    // standard error) when a screenshot was asked for and not written.
    bool finish();

    void begin_frame(World& world) override;
    void draw(World& world) override;
    void end_frame(World& world) override;

  private:
    bool screenshot_due(const World& world) const;
    bool write_screenshot(const std::filesystem::path& path);
    void take_player_screenshot(World& world);
    bool create_renderer();

    DisplayOptions options_;
    // Declared in the order they are made: each is destroyed before what it
    // was made from.
    sdl::Subsystems video_;
    sdl::WindowPtr window_;
    sdl::RendererPtr renderer_;
    std::unique_ptr<Painter> painter_;
    SceneRenderer scene_;
    std::string renderer_name_;
    std::filesystem::path pending_screenshot_;
    // The pending screenshot is the player's, who is told where it went.
    bool pending_for_player_ = false;
    std::shared_ptr<const Picture> last_frame_;
    bool drawing_ = false;
    bool fullscreen_ = false;
    bool vsync_available_ = false;
    bool vsync_ = false;
    bool keep_frames_ = false;
    bool window_shown_ = false;
    bool screenshot_written_ = false;
    bool screenshot_failed_ = false;
    int frames_drawn_ = 0;
};

}  // namespace engine
