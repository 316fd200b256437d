#pragma once
// Effects that play a clip of the object's legacy clip player.
//
// fade cross-fades to its clip when a button (or an animation event) calls
// fade_in. on_enable_anim plays its clip every time its object is shown and
// hides the object again when the clip is over (a one-shot flash).

#include <string>

#include "platform/anim/clip_player.h"
#include "platform/core/engine.h"

namespace kravok {

class fade : public engine::Component {
  public:
    engine::Ref<engine::ClipPlayer> anim;
    std::string anim_name;

    static void register_messages(engine::MessageTable& t);

    void fade_in();
};

class on_enable_anim : public engine::Component {
  public:
    engine::Ref<engine::ClipPlayer> anim;
    std::string anim_name = "fired_anim_1";

    void on_enable() override;

  private:
    engine::Sequence hide_after(float seconds);
};

}  // namespace kravok
