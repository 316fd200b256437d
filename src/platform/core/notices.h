#pragma once
// Messages for the player about trouble outside the game itself (the saved
// game cannot be written, a damaged save was kept aside), shown on top of
// every scene for a while. The log says the same for a maintainer; these
// say it where a player looks. Each cause is told once a run.
//
//     world.notices().post("prefs.unwritable",
//                          "Your progress cannot be saved: disk full.");

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Notices {
  public:
    // How long a notice stays up, in real seconds from its first showing.
    static constexpr double kShowSeconds = 10;

    struct Notice {
        std::string text;
        double shown_since = -1;  // real time of its first showing; -1 before
    };

    // Adds `text` unless a notice of `cause` came before in this run.
    // Returns whether it was added.
    bool post(std::string_view cause, std::string text);

    // The notices to show at real time `now`, oldest first. The first call
    // that returns a notice starts its time.
    const std::vector<Notice>& showing(double now);

    // Every text posted so far, shown or not.
    const std::vector<std::string>& posted() const { return posted_; }

  private:
    std::vector<std::string> causes_;
    std::vector<std::string> posted_;
    std::vector<Notice> showing_;
};

}  // namespace engine
