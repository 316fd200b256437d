/*
 * Keeps messages until their time is up, working only when the list is read: both ways of posting
 * add or reset an entry at -1, and showing() drops what has run out, then stamps the rest.
 */
#include "platform/core/notices.h"

#include <algorithm>

namespace engine {

bool Notices::post(std::string_view cause, std::string text) {
    if (std::find(causes_.begin(), causes_.end(), cause) != causes_.end()) return false;
    causes_.emplace_back(cause);
    posted_.push_back(text);
    showing_.push_back({std::move(text), -1, {}});
    return true;
}

void Notices::post_newest(std::string_view kind, std::string text) {
    posted_.push_back(text);
    const auto same = std::find_if(showing_.begin(), showing_.end(),
                                   [kind](const Notice& n) { return n.kind == kind; });
    if (same == showing_.end()) {
        showing_.push_back({std::move(text), -1, std::string(kind)});
        return;
    }
    same->text = std::move(text);
    same->shown_since = -1;
}

const std::vector<Notices::Notice>& Notices::showing(double now) {
    // Expiry runs before stamping, so a new notice is returned at least once. One first shown at 5
    // is gone at 15.
    std::erase_if(showing_, [&](const Notice& n) {
        return n.shown_since >= 0 && now - n.shown_since >= kShowSeconds;
    });
    for (Notice& n : showing_) {
        if (n.shown_since < 0) n.shown_since = now;
    }
    return showing_;
}

}  // namespace engine
