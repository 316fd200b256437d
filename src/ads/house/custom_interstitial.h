#pragma once
// Custom_Interstitial: the full-screen house interstitial, shown whenever
// the ad facade raises its house-ad event (no network interstitial loaded,
// or the level start asking for one). It shows the latest downloaded
// picture with its store link, or the built-in one of slot 0 before any
// download, with a countdown over the close button. Offline it shows
// nothing.
//
// The component sits on an object that stays active (it must hear the
// event); `inst_bg`'s object is the panel it shows and hides.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/picture.h"

namespace engine {
class RawImage;
}

namespace kravok {

class Get_Data_From_Server;

class Custom_Interstitial : public engine::Component {
  public:
    // Pictures the slots of the client can fill: 0 (built-in only) … 4.
    static constexpr int kSlots = 5;

    engine::Ref<engine::GameObject> TimerImageObj;
    engine::Ref<engine::RawImage> inst_bg;
    std::vector<std::shared_ptr<const engine::Picture>> inst_images =
        std::vector<std::shared_ptr<const engine::Picture>>(kSlots);
    std::vector<std::string> links = std::vector<std::string>(kSlots);
    engine::Ref<Get_Data_From_Server> server_obj;
    int random_number_for_links = 0;
    engine::Ref<engine::GameObject> ads_obj;

    // A house interstitial is on screen.
    static bool custom_ins_started;

    void Show_Custom_Interstitial();
    // Opens the store link of the picture on show, then closes.
    void open_game();
    // Opens the privacy page of the ad network the game runs, then closes.
    void open_privacy();
    void UI_Close_btn();
    void close_btn();
    void Show_Banner();
    void Hide_Banner();

    void awake() override;
    void start() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override { on_disable(); }

  private:
    engine::GameObject* panel() const;
};

}  // namespace kravok
