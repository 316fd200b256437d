#pragma once
// ScreenWriter: the ad layer's on-screen log for debug mode. Messages pile
// up as one text over the whole screen, with a "Clear" button in the
// bottom-right corner that empties it. Outside debug mode it writes and
// draws nothing.

#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace engine {
class World;
}

namespace kravok {

class ScreenWriter : public engine::Component {
  public:
    static constexpr const char* kObjectName = "DebugMessagesHolder";
    static constexpr float kClearButtonSize = 100;

    // Appends a line to the log when the ad facade's debug mode is on,
    // making the writer's object on first use.
    static void Write(engine::World& world, std::string_view message);

    const std::string& text() const { return log_; }
    void Clear() { log_.clear(); }

    void on_gui() override;

  private:
    std::string log_;
};

}  // namespace kravok
