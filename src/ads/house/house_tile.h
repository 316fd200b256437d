#pragma once
// HouseTile: what the icon tile (native_icon_ad) and the house banner
// (custom_banner_timer) share — five slots of a game's icon, name and store
// link, filled with built-in entries and replaced by downloaded ones, one
// of which shows at a time, a new one every 3 seconds of game time.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/picture.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace kravok {

class Get_Data_From_Server;

class HouseTile : public engine::Component {
  public:
    static constexpr int kSlots = 5;
    // Seconds (scaled) each slot shows.
    static constexpr float kRotationSeconds = 3.0f;

    engine::Ref<engine::RawImage> icon;
    engine::Ref<engine::Text> game_name;
    // Slots 1 … 5; element 0 is not used.
    std::vector<std::shared_ptr<const engine::Picture>> game_images =
        std::vector<std::shared_ptr<const engine::Picture>>(kSlots + 1);
    std::vector<std::string> game_names = std::vector<std::string>(kSlots + 1);
    std::vector<std::string> games_links = std::vector<std::string>(kSlots + 1);
    engine::Ref<Get_Data_From_Server> server_script;
    int rand = 1;  // the slot on show

    // Opens the store link of the slot on show.
    void open_link();

  protected:
    // Looks the client up again.
    void find_client();
    // Every native entry the client has with its icon received, except any
    // that promotes this app, replaces the slot of the same number.
    void copy_received_entries();
    // Picks a slot and shows its icon and name, when both widgets are set.
    // False when one of them is missing.
    bool show_random_slot();
    // Repeats show_random_slot every kRotationSeconds.
    engine::Sequence rotate();
};

}  // namespace kravok
