#pragma once
// The main menu's music and sound switches, published for the sound banks.
// Only the flags live here for now: the main menu that reads them from the
// preferences store and flips them is not built yet, so both stay false
// (sound on) until it is.

namespace kravok {

class GameManager1 {
  public:
    static inline bool isMusicMute = false;
    static inline bool isSoundMute = false;
};

}  // namespace kravok
