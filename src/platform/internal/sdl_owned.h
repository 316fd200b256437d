#pragma once
// Private to the platform (see the README's layout section).
//
// Owners of everything SDL hands out and wants back: each object is a
// unique_ptr whose deleter is SDL's own destroy call, and each started
// library or subsystem is a guard that stops it when it goes. So no path,
// early return or failure frees by hand or leaks. Only SDL's type names are
// declared here, so the platform's public headers can hold owners without
// including SDL.

#include <cstdint>
#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_RWops;
struct _SDL_GameController;
struct _SDL_AudioStream;
struct _TTF_Font;
struct Mix_Chunk;

namespace engine::sdl {

struct Destroy {
    void operator()(SDL_Window* window) const noexcept;
    void operator()(SDL_Renderer* renderer) const noexcept;
    void operator()(SDL_Texture* texture) const noexcept;
    void operator()(SDL_Surface* surface) const noexcept;
    void operator()(SDL_RWops* stream) const noexcept;
    void operator()(_SDL_GameController* controller) const noexcept;
    void operator()(_SDL_AudioStream* stream) const noexcept;
    void operator()(_TTF_Font* font) const noexcept;
    void operator()(Mix_Chunk* chunk) const noexcept;
};

using WindowPtr = std::unique_ptr<SDL_Window, Destroy>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Destroy>;
using TexturePtr = std::unique_ptr<SDL_Texture, Destroy>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Destroy>;
using RWopsPtr = std::unique_ptr<SDL_RWops, Destroy>;
using GameControllerPtr = std::unique_ptr<_SDL_GameController, Destroy>;
using AudioStreamPtr = std::unique_ptr<_SDL_AudioStream, Destroy>;
using FontPtr = std::unique_ptr<_TTF_Font, Destroy>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, Destroy>;

// SDL subsystems (SDL_INIT_* flags), started by the constructor and quit
// by the destructor. SDL counts starts per subsystem, so several owners of
// one subsystem may live side by side.
class Subsystems {
  public:
    Subsystems() = default;
    // Starts `flags`; started() is 0 when that failed (SDL_GetError says why).
    explicit Subsystems(std::uint32_t flags);
    ~Subsystems();
    Subsystems(Subsystems&& other) noexcept : flags_(other.flags_) { other.flags_ = 0; }
    Subsystems& operator=(Subsystems&& other) noexcept;
    Subsystems(const Subsystems&) = delete;
    Subsystems& operator=(const Subsystems&) = delete;

    std::uint32_t started() const { return flags_; }
    explicit operator bool() const { return flags_ != 0; }

  private:
    std::uint32_t flags_ = 0;
};

// SDL_ttf, started for as long as this lives (TTF_Init counts too).
class FontLibrary {
  public:
    FontLibrary();  // ok() false when TTF_Init failed (TTF_GetError says why)
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

// The sound device SDL_mixer opened, closed when this goes.
class MixerDevice {
  public:
    MixerDevice() = default;
    MixerDevice(int rate, std::uint16_t format, int channels, int chunk_size);
    ~MixerDevice();
    MixerDevice(MixerDevice&& other) noexcept : open_(other.open_) { other.open_ = false; }
    MixerDevice& operator=(MixerDevice&& other) noexcept;
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    bool ok() const { return open_; }

  private:
    bool open_ = false;
};

}  // namespace engine::sdl
