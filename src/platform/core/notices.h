#pragma once
// Messages for the player about trouble outside the game itself (the saved
// game cannot be written, a damaged save was kept aside), shown on top of
// every scene for a while. The log says the same for a maintainer; these
// say it where a player looks. Each cause is told once a run; what the
// player does again and again (a screenshot) keeps one notice up, the
// newest.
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
        // Notices of one kind take each other's place (post_newest); empty
        // for the others.
        std::string kind;
    };

    // Adds `text` unless a notice of `cause` came before in this run.
    // Returns whether it was added.
    bool post(std::string_view cause, std::string text);

    // Adds `text` in the place of the notice of `kind` still showing, if
    // any, its time started anew: three screenshots in a row leave one
    // notice, saying where the last went, not three down the screen.
    void post_newest(std::string_view kind, std::string text);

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
