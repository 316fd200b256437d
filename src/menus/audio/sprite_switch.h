#pragma once
// sprite_switch: the picture of a music or sound switch button, playing
// (`image_1`) or muted (`image_2`). When the scene starts it shows the
// state of its own switch (`isMusic`); the buttons then send "sprite_swap"
// (music) or "sprite_swap2" (sound) after each press.
//
// Its first design set the music state and then the sound state at start,
// so a music switch came up showing the sound switch's state; each switch
// now starts with its own, and follows the store every frame, so a switch
// changed on the options screen shows on the settings panel under it.

#include <memory>

#include "platform/core/component.h"
#include "platform/render/picture.h"

namespace engine {
class Image;
}

namespace kravok {

class sprite_switch : public engine::Component {
  public:
    std::shared_ptr<const engine::Picture> image_1;  // playing
    std::shared_ptr<const engine::Picture> image_2;  // muted
    engine::Ref<engine::Image> image_com;            // the image it changes
    // The music switch's picture; otherwise the sound switch's.
    bool isMusic = false;

    static void register_messages(engine::MessageTable& t);

    void start() override;
    void update() override;
    void sprite_swap();
    void sprite_swap2();

  private:
    void show(bool muted);
};

}  // namespace kravok
