/*
 * Pairs what SDL, SDL_ttf and SDL_mixer hand out with the call that releases it. Destroy does this
 * for single objects, while the three guards remember in one field whether their start succeeded
 * and stop only what they started. Moving a guard clears that field in the source, so each start
 * is matched by one stop.
 */
#include "platform/internal/sdl_owned.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <utility>

namespace engine::sdl {

void Destroy::operator()(SDL_Window* window) const noexcept {
    SDL_DestroyWindow(window);
}
void Destroy::operator()(SDL_Renderer* renderer) const noexcept {
    SDL_DestroyRenderer(renderer);
}
// SDL_DestroyRenderer also frees the renderer's textures, so a texture's owner has to go before
// its renderer does.
void Destroy::operator()(SDL_Texture* texture) const noexcept {
    SDL_DestroyTexture(texture);
}
void Destroy::operator()(SDL_Surface* surface) const noexcept {
    SDL_FreeSurface(surface);
}
void Destroy::operator()(SDL_RWops* stream) const noexcept {
    SDL_RWclose(stream);
}
void Destroy::operator()(SDL_GameController* controller) const noexcept {
    SDL_GameControllerClose(controller);
}
void Destroy::operator()(SDL_AudioStream* stream) const noexcept {
    SDL_FreeAudioStream(stream);
}
void Destroy::operator()(TTF_Font* font) const noexcept {
    TTF_CloseFont(font);
}
void Destroy::operator()(Mix_Chunk* chunk) const noexcept {
    Mix_FreeChunk(chunk);
}

Subsystems::Subsystems(std::uint32_t flags) {
    if (SDL_InitSubSystem(flags) == 0) flags_ = flags;
}

Subsystems::~Subsystems() {
    if (flags_) SDL_QuitSubSystem(flags_);
}

// The old flags are quit after `other` was started, so when both hold the same subsystem SDL's
// count goes from 2 to 1 and it keeps running.
Subsystems& Subsystems::operator=(Subsystems&& other) noexcept {
    if (this != &other) {
        if (flags_) SDL_QuitSubSystem(flags_);
        flags_ = std::exchange(other.flags_, 0);
    }
    return *this;
}

FontLibrary::FontLibrary() : ok_(TTF_Init() == 0) {}

FontLibrary::~FontLibrary() {
    if (ok_) TTF_Quit();
}

MixerDevice::MixerDevice(int rate, std::uint16_t format, int channels, int chunk_size)
    : open_(Mix_OpenAudio(rate, format, channels, chunk_size) == 0) {}

MixerDevice::~MixerDevice() {
    if (open_) Mix_CloseAudio();
}

MixerDevice& MixerDevice::operator=(MixerDevice&& other) noexcept {
    if (this != &other) {
        if (open_) Mix_CloseAudio();
        open_ = std::exchange(other.open_, false);
    }
    return *this;
}

}  // namespace engine::sdl
