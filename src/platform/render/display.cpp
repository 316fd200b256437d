/*
 * Owns the SDL window and renderer, decides which frames are drawn, and writes screenshots. Each
 * frame runs begin_frame, draw, end_frame: the first settles drawing_ and gives the cameras their
 * screen size, and the other two do nothing when drawing_ is false. Screenshots come from two
 * sources, a pending request and the path in the options, and both are saved from the pixels
 * end_frame copies before presenting. A shot of the last frame can be written only after the loop,
 * by finish().
 */
#include "platform/render/display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/player_screenshot.h"

namespace engine {
namespace {

// A render node under /dev/dri is the cheapest sign that a GPU driver is there.
bool gpu_device_present() {
    std::error_code ec;
    // A missing or unreadable folder sets ec and the loop never starts, so the answer is false
    // rather than an exception.
    std::filesystem::directory_iterator it("/dev/dri", ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// True when the OpenGL renderer SDL picked rasterises on the CPU.
bool gl_runs_on_cpu() {
    using GetString = const unsigned char* (*)(unsigned int);
    // Fetched through SDL, so nothing links to OpenGL directly. It needs a current OpenGL context,
    // so the caller asks only while an OpenGL renderer exists.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // When the renderer cannot be named, the answer is false and the accelerated renderer stays.
    if (!get) return false;
    const char* name = reinterpret_cast<const char*>(get(0x1F01 /* GL_RENDERER */));
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(name, soft)) return true;
    return false;
}

}  // namespace

void Display::prepare_video(bool headless) {
    // Override priority makes this win even over a driver set in the environment.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
}

// Any early return leaves renderer_ null, so ok() is false. The painter is made last because it
// draws through the renderer; past this point the two exist together.
Display::Display(DisplayOptions options) : options_(std::move(options)) {
    prepare_video(options_.headless);
    video_ = sdl::Subsystems(SDL_INIT_VIDEO);
    if (!video_) {
        log_error(std::string("cannot start the video: ") + SDL_GetError());
        return;
    }
    if (!create_renderer()) return;
    // No fullscreen_changed callback can be set yet, so opening in fullscreen is not reported as a
    // change.
    if (options_.fullscreen && !options_.headless) set_fullscreen(true);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    painter_ = std::make_unique<Painter>(renderer_.get(), options_.fonts);
    log_info("drawing with the " + renderer_name_ + " renderer");
}

bool Display::create_renderer() {
    // Hidden until the first frame is presented: a run that ends before it
    // (an unknown scene, say) never flashes an empty window.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    // A lambda because the window may have to be opened a second time, below.
    auto open_window = [&] {
        window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, options_.width, options_.height,
                                       flags));
        if (!window_) log_error(std::string("cannot open a window: ") + SDL_GetError());
        return window_ != nullptr;
    };
    auto software = [&] {
        // The window's own framebuffer, not one copied through OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    };
    if (!open_window()) return false;

    // A driver named in the environment is respected: it skips both the GPU check and the CPU
    // rasteriser test.
    bool chosen_by_user = std::getenv("SDL_RENDER_DRIVER") != nullptr;
    if (options_.headless) {
        software();
    } else if (chosen_by_user || gpu_device_present()) {
        renderer_.reset(SDL_CreateRenderer(
            window_.get(), -1,
            SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
        SDL_RendererInfo info{};
        if (renderer_ && !chosen_by_user && SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
            std::strncmp(info.name, "opengl", 6) == 0 && gl_runs_on_cpu()) {
            // A GPU node without a GPU driver: start over on the direct path.
            renderer_.reset();
            window_.reset();
            if (!open_window()) return false;
            software();
        }
        // Acceleration was tried and refused; the software renderer is the fallback.
        if (!renderer_) software();
    } else {
        software();
    }
    if (!renderer_) {
        log_error(std::string("cannot make a renderer: ") + SDL_GetError());
        return false;
    }
    // Read back from the renderer, since what was asked for may not be what SDL gave. Vsync counts
    // as available only on an accelerated renderer.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
        renderer_name_ = info.name;
        vsync_available_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        vsync_ = vsync_available_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    return true;
}

Display::~Display() = default;

bool Display::window_shown() const {
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_SHOWN) != 0;
}

Vec2 Display::size() const {
    if (!window_) return {static_cast<float>(options_.width), static_cast<float>(options_.height)};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Display::set_fullscreen(bool on) {
    if (!window_ || options_.headless) return;
    // The desktop mode keeps the screen's own resolution. fullscreen_ follows only when SDL
    // succeeds, and the callback fires only on a real change, so repeating the same request is
    // silent.
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        const bool changed = fullscreen_ != on;
        fullscreen_ = on;
        if (changed && fullscreen_changed) fullscreen_changed(on);
    } else {
        log_warning(std::string("cannot switch fullscreen: ") + SDL_GetError());
    }
}

bool Display::set_window_size(int width, int height) {
    if (!window_ || width <= 0 || height <= 0) return false;
    // Each side is limited on its own: 3840x2160 on a usable area of 1920x1040 becomes 1920x1040,
    // so proportions may change. Headless runs skip this, because desktop_size() would return the
    // current size and the window could never grow.
    if (!options_.headless) {
        const Vec2 desktop = desktop_size();
        width = std::min(width, static_cast<int>(desktop.x));
        height = std::min(height, static_cast<int>(desktop.y));
    }
    SDL_SetWindowSize(window_.get(), width, height);
    if (!fullscreen_)
        SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return true;
}

Vec2 Display::desktop_size() const {
    SDL_Rect usable{};
    const int screen = window_ ? SDL_GetWindowDisplayIndex(window_.get()) : 0;
    if (options_.headless || screen < 0 || SDL_GetDisplayUsableBounds(screen, &usable) != 0 ||
        usable.w <= 0 || usable.h <= 0)
        return size();
    return {static_cast<float>(usable.w), static_cast<float>(usable.h)};
}

bool Display::set_vsync(bool on) {
    if (!renderer_ || !vsync_available_) return false;
    // vsync_ changes only once SDL accepts, so a refused switch leaves the old value reported.
    if (SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0) != 0) {
        log_warning(std::string("cannot switch vsync: ") + SDL_GetError());
        return false;
    }
    vsync_ = on;
    return true;
}

// There is one pending slot: a later request in the same frame replaces an earlier one. Clearing
// the flag means no on-screen notice for this shot.
void Display::request_screenshot(std::filesystem::path path) {
    pending_screenshot_ = std::move(path);
    pending_for_player_ = false;
}

void Display::take_player_screenshot(World& world) {
    if (!ok()) return;
    std::error_code ec;
    if (!options_.pictures_folder.empty())
        std::filesystem::create_directories(options_.pictures_folder, ec);
    if (options_.pictures_folder.empty() || ec) {
        log_warning("screenshot not taken: no pictures folder" +
                    (ec ? " (" + options_.pictures_folder.string() + ": " + ec.message() + ")"
                        : std::string()));
        world.notices().post("screenshot.nowhere",
                             "Screenshot not saved: there is no pictures folder to save it in.");
        return;
    }
    // Nothing is captured here; end_frame writes the file once the frame has been drawn.
    pending_screenshot_ = player_screenshot_file(options_.pictures_folder, std::time(nullptr));
    pending_for_player_ = true;
}

// A pending request is due at once. The options' shot is due on its exact frame number or, when
// that is negative, once quitting is requested or if every frame is drawn; after it is written or
// has failed it is no longer due.
bool Display::screenshot_due(const World& world) const {
    if (!pending_screenshot_.empty()) return true;
    if (options_.screenshot_path.empty() || screenshot_written_ || screenshot_failed_) return false;
    if (options_.screenshot_frame < 0) return world.quit_requested() || options_.draw_every_frame;
    return world.time().frame_count() == options_.screenshot_frame;
}

void Display::begin_frame(World& world) {
    if (Input* input = world.service<Input>()) {
        if (input->key_down(Key::F11)) set_fullscreen(!fullscreen_);
        // Asked before this frame's drawing is decided: a headless run
        // draws the frame the shot is of.
        if (player_screenshot_asked(*input)) take_player_screenshot(world);
    }
    // A screenshot of "the last frame" of a run of unknown length needs
    // every frame drawn: any of them may be the last.
    bool last_unknown = !options_.screenshot_path.empty() && options_.screenshot_frame < 0;
    // Settled once per frame, so draw and end_frame agree. Without a renderer it is false, which
    // also keeps painter_ from being used while null. Windowed runs draw every frame; a headless
    // run waiting for frame 10 draws just that one, unless something else asks.
    drawing_ = ok() && (!options_.headless || options_.draw_every_frame || last_unknown ||
                        screenshot_due(world));
    // Cameras know the screen even in frames that are not drawn, so view
    // tests and screen conversions in game code match the window.
    Vec2 screen = drawing_ ? painter_->size() : size();
    for (Camera* c : world.components_of<Camera>()) c->set_pixel_size(screen);
}

void Display::draw(World& world) {
    if (!drawing_) return;
    scene_.draw(world, *painter_, drawing_camera(world));
}

bool Display::write_screenshot(const std::filesystem::path& path) {
    // Without a copied frame there is nothing to save, and that counts as a failed write.
    if (!last_frame_ || !save_png(*last_frame_, path)) return false;
    log_info("screenshot written to " + path.string());
    return true;
}

void Display::end_frame(World& world) {
    if (!drawing_) return;
    ++frames_drawn_;
    // Asked again because quitting or a new request may have come up during the frame.
    bool due = screenshot_due(world);
    bool last_unknown =
        !options_.screenshot_path.empty() && options_.screenshot_frame < 0 && !screenshot_written_;
    // The copy must be made before presenting, after which the back buffer's contents are no
    // longer defined. With the last frame unknown, each drawn frame replaces the copy, and
    // finish() saves whichever remains.
    if (keep_frames_ || due || last_unknown) last_frame_ = painter_->read_pixels();
    if (!pending_screenshot_.empty()) {
        const bool written = write_screenshot(pending_screenshot_);
        if (pending_for_player_) {
            const std::string where = pending_screenshot_.string();
            world.notices().post_newest("screenshot",
                                        written ? "Screenshot saved: " + where
                                                : "Screenshot not saved: cannot write " + where);
        }
        pending_screenshot_.clear();
        pending_for_player_ = false;
    } else if (due && options_.screenshot_frame >= 0) {
        // One attempt only: either flag stops screenshot_due from asking for this shot again.
        screenshot_written_ = write_screenshot(options_.screenshot_path);
        screenshot_failed_ = !screenshot_written_;
    }
    SDL_RenderPresent(renderer_.get());
    // Shown after the first present, so the window appears with a picture already in it.
    if (!window_shown_ && !options_.headless) {
        SDL_ShowWindow(window_.get());
        window_shown_ = true;
    }
    painter_->end_frame();
}

// True when no shot was asked for or it is already written. For a negative frame number the last
// copy is saved now. Otherwise the run ended too early or could not draw, which is logged here; a
// write that failed earlier just returns false.
bool Display::finish() {
    if (options_.screenshot_path.empty() || screenshot_written_) return true;
    if (options_.screenshot_frame < 0 && last_frame_ && !screenshot_failed_) {
        screenshot_written_ = write_screenshot(options_.screenshot_path);
        return screenshot_written_;
    }
    if (!screenshot_failed_) {
        log_error("no screenshot written: " +
                  (ok() ? "the run ended before frame " + std::to_string(options_.screenshot_frame)
                        : std::string("nothing could be drawn")));
    }
    return false;
}

}  // namespace engine
