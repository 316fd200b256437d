#pragma once
// Share: shares a short recommendation with the app's store page through
// the platform's share sheet (on a desktop: the clipboard and a notice).
//
//     share->CallShare();   // "Kravok", "Real awesome game", "Try this game as a challenge <page>"

#include <string_view>

#include "platform/core/engine.h"

namespace kravok {

class Share : public engine::Component {
  public:
    static constexpr const char* kTitle = "Kravok";
    static constexpr const char* kSubject = "Real awesome game";
    static constexpr const char* kTextStart = "Try this game as a challenge ";

    void start() override;

    void CallShare();
    void CallShare(std::string_view handline, std::string_view subject, std::string_view text);
    // The in-level screens' share button.
    void share_game() { CallShare(); }
    // Shares with the screen turned to portrait for a moment (share sheets
    // of some phones open only in portrait): one frame, portrait, share,
    // three frames, landscape again.
    void go_to_portrait();
};

}  // namespace kravok
