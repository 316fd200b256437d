#pragma once
// Which links the game may hand to the system, and what a desktop opens for
// them. Links arrive from the makers' server as plain text, so each one is
// checked before it leaves the game: web pages (https:, http:) and the
// phone stores' own links (market:, amzn:, itms-apps:) pass; everything else
// (file:, javascript:, intent:, a bare path, text with spaces or control
// characters) is refused.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class UrlKind { Refused, Web, PlayStore, AmazonStore, AppleStore };

struct UrlCheck {
    UrlKind kind = UrlKind::Refused;
    std::string reason;  // why a refused link was refused
    bool allowed() const { return kind != UrlKind::Refused; }
};

// Longest link we pass on; longer ones are refused.
inline constexpr std::size_t kMaxUrlLength = 2048;

UrlCheck check_url(std::string_view url);

// The page a desktop browser opens for an allowed link: web links as they
// are, store links as the store's web page for the same app or developer.
// nullopt for a refused link.
std::optional<std::string> desktop_url(std::string_view url);

}  // namespace engine
