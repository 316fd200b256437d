#pragma once
// The level's radio, on the object tagged "interactive_sound": answers an
// air strike's call ("play_request_air_support") with the aircraft's
// fly-over on its own sound source.

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace kravok {

class interactive_sound : public engine::Component {
  public:
    std::shared_ptr<const engine::AudioClip> air_support;
    engine::Ref<engine::AudioSource> source;

    static void register_messages(engine::MessageTable& t);

    void awake() override;
    void play_request_air_support();
};

}  // namespace kravok
