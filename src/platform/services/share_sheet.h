#pragma once
// The share sheet: hands a title, a subject and a text to whatever the
// platform shares with. On a phone that is the system's share sheet (the
// Android share plugin, reached through the host activity). A desktop has
// none, so the text goes on the clipboard and a short notice says so; the
// player pastes it wherever they like.
//
// A world service; reach it with world.service<engine::ShareSheet>().

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"

namespace engine {

struct SharedText {
    std::string title;
    std::string subject;
    std::string text;
};

class ShareSheet : public Service {
  public:
    // How long the desktop's notice stays, in real seconds.
    static constexpr double kNoticeSeconds = 3.0;
    static constexpr const char* kNotice = "Copied to the clipboard - paste it anywhere to share";

    void share(World& world, std::string_view title, std::string_view subject,
               std::string_view text);
    // Everything shared this run, oldest first.
    const std::vector<SharedText>& shared() const { return shared_; }
    // The text the clipboard got last ("" when the clipboard could not be used).
    const std::string& clipboard_text() const { return clipboard_; }
    bool notice_showing(const World& world) const;

    void end_gui(World& world) override;

  private:
    std::vector<SharedText> shared_;
    std::string clipboard_;
    double notice_until_ = -1;
};

}  // namespace engine
