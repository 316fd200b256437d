#pragma once
// The fixed sound bank of menus and level screens, on the main camera: one
// clip per purpose, each played once on the bank's own source. The gated
// operations stay silent while the sound switch (GameManager1::isSoundMute)
// is on; the others always play (the source itself may still be muted).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace kravok {

class play_fx : public engine::Component {
  public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    Clip click;  // not used by any operation; kept for content
    Clip back_btn;
    Clip buy_btn;
    Clip upgrade_btn;
    Clip weapon_equip_btn;
    Clip medic_sound;
    Clip request_air_strike;
    Clip open_fire;
    Clip mission_accomplish;
    Clip under_heavy_fire;
    std::vector<Clip> player_killed;
    Clip play_sound;
    Clip click_sound;
    Clip Locked_sound;
    Clip next_Click;
    Clip upgrade;
    Clip store_buy;

    engine::Ref<engine::AudioSource> source;

    static void register_messages(engine::MessageTable& t);

    void awake() override;

    void play_back_sound();
    void play_buy_sound();
    void play_upgrade_sound();
    void play_equip_sound();
    void play_medic_sound();
    void play_btn_pressed();
    void play_request_air_strike();
    void play_open_fire_sound();
    void play_mission_accomplish_sound();
    void play_under_heavy_fire();
    void play_player_killed_sound();
    void play_click_sound();
    // The buttons' click, at most once a frame.
    void Click();
    void Locked();
    void next_Click_btn();
    void nupgrade_btn();
    void store_buy_sound();

  private:
    std::uint64_t last_click_frame_ = ~std::uint64_t{0};

  private:
    void play(const Clip& clip, float volume_scale, bool gated);
};

}  // namespace kravok
