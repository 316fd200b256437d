#pragma once
// loading_text: the loading screen between the menu and the level. Whoever
// wants a scene shows the panel and sends it "start_loading" with the
// scene's name ("start_loading_loaded" reloads the scene that is active);
// the panel loads it in the background, shows the progress as a bar and a
// percentage, holds it for 15 frames at "99%", then shows "Done" and lets
// the scene replace the current one.
//
//     panel.set_active(true);
//     panel.send_message("start_loading", std::string("1"));

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kravok {

class loading_text : public engine::Component {
  public:
    // Hidden whenever the panel becomes active (empty entries are skipped).
    std::vector<engine::Ref<engine::GameObject>> objs;
    engine::Ref<engine::Text> percentage_loaded;
    engine::Ref<engine::Image> loading_bar;
    engine::Ref<engine::Image> loading_bar_bg;
    // Set once the scene may activate; cleared when the panel becomes active.
    bool loaded = false;
    // Frames spent at "99%". Never reset, so a second load from the same
    // panel skips the hold.
    int counter = 0;

    static void register_messages(engine::MessageTable& t);

    void on_enable() override;
    void start_loading(const std::string& scene_name);
    void start_loading_loaded();

  private:
    engine::Sequence load(std::string scene_name);
    void set_fill(float amount);
    void set_label(std::string text);
};

}  // namespace kravok
