#pragma once
// game_data: the one record that lives across scenes: the number of the
// level being played, and the gateway to the two progress keys
// "levels_unlocked" and "character_sel_1".
//
//     kravok::game_data& data = kravok::game_data::Instance(world());
//     data.level_no = 3;                  // lives as long as the object
//     int highest = data.get_level_no();  // "levels_unlocked"
//
// Made on the first read of Instance and then kept across scene loads, so
// level_no carries the chosen level from the menu into the level and back.
// Quitting loses it.

#include "progress/singleton.h"

namespace kravok {

class game_data : public Singleton<game_data> {
  public:
    static constexpr const char* class_name = "game_data";

    // The level selected or being played (1-based). Not stored.
    int level_no = 1;

    static game_data& Instance(engine::World& world) { return mInstance(world); }
    static void set_Instance(engine::Component* value) { set_mInstance(value); }

    // "levels_unlocked": the highest level the player may start. Writes 1
    // first when the key is absent.
    int get_level_no();
    // Writes "levels_unlocked" (not the field level_no).
    void set_level_no(int level_no);
    // "character_sel_1": the selected fighter. Writes 1 first when absent.
    int get_ist_character_no();
    void set_ist_character_no(int character_number);
};

}  // namespace kravok
