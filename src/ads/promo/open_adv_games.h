#pragma once
// open_adv_games: opens the store page of one of the makers' games by its
// package id (a button on a more-games panel). The link goes through the
// phone's URL policy; a desktop opens the store's web page.

#include <string_view>

#include "platform/core/component.h"

namespace kravok {

class open_adv_games : public engine::Component {
  public:
    // Whether `pkg_id` was opened. Ids that are not package ids (letters,
    // digits, "." and "_") are refused with a log line.
    bool open_link(std::string_view pkg_id);
};

// "market://details?id=" followed by the id, or empty for an id that is not
// a package id.
std::string store_link_for_package(std::string_view pkg_id);

}  // namespace kravok
