#include "platform/services/url_policy.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The scheme as written (RFC 3986: a letter, then letters, digits, "+-.");
// empty when the text does not start with one.
std::string_view scheme_of(std::string_view url) {
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    for (std::size_t i = 1; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return url.substr(0, colon);
}

UrlCheck refuse(std::string reason) {
    return UrlCheck{UrlKind::Refused, std::move(reason)};
}

// What follows "scheme:": it must be "//" and a host for web links.
bool has_host(std::string_view rest) {
    if (!rest.starts_with("//")) return false;
    std::string_view authority = rest.substr(2);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Drop an optional user part and port; what is left is the host.
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority = authority.substr(at + 1);
    }
    if (!authority.starts_with('[')) authority = authority.substr(0, authority.find(':'));
    return !authority.empty();
}

}  // namespace

UrlCheck check_url(std::string_view url) {
    if (url.empty()) return refuse("empty link");
    if (url.size() > kMaxUrlLength) return refuse("link longer than 2048 characters");
    for (char ch : url) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return refuse("link with a space or control character");
    }
    std::string_view scheme_text = scheme_of(url);
    if (scheme_text.empty()) return refuse("link without a scheme");
    std::string scheme = lower(scheme_text);
    std::string_view rest = url.substr(scheme_text.size() + 1);

    if (scheme == "https" || scheme == "http") {
        if (!has_host(rest)) return refuse("web link without a host");
        return UrlCheck{UrlKind::Web, {}};
    }
    // Store links name an app or a developer after the scheme; a bare
    // "market:" opens nothing useful.
    if (scheme == "market" || scheme == "amzn" || scheme == "itms-apps") {
        std::string_view target = rest;
        while (target.starts_with('/')) target.remove_prefix(1);
        if (target.empty()) return refuse("store link without a page");
        if (scheme == "market") return UrlCheck{UrlKind::PlayStore, {}};
        if (scheme == "amzn") return UrlCheck{UrlKind::AmazonStore, {}};
        return UrlCheck{UrlKind::AppleStore, {}};
    }
    return refuse("scheme '" + scheme + "' is not opened");
}

namespace {

std::optional<std::string> translate(std::string_view url, UrlKind kind) {
    std::string_view rest = url.substr(url.find(':') + 1);
    while (rest.starts_with('/')) rest.remove_prefix(1);
    switch (kind) {
        case UrlKind::Refused:
            return std::nullopt;
        case UrlKind::Web:
            return std::string(url);
        case UrlKind::PlayStore:
            // market://details?id=P, market://dev?id=D, market://search?q=Q
            if (rest.starts_with("search")) {
                return "https://play.google.com/store/" + std::string(rest);
            }
            return "https://play.google.com/store/apps/" + std::string(rest);
        case UrlKind::AmazonStore: {
            // amzn://apps/android?p=P[&showAll=1]: the query carries the app.
            std::size_t q = rest.find('?');
            std::string query = q == std::string_view::npos ? "" : std::string(rest.substr(q));
            return "https://www.amazon.com/gp/mas/dl/android" + query;
        }
        case UrlKind::AppleStore:
            // itms-apps://itunes.apple.com/app/idN: the same page over https.
            return "https://" + std::string(rest);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> desktop_url(std::string_view url) {
    std::optional<std::string> page = translate(url, check_url(url).kind);
    // A store link can turn into a page that is too long or has no host
    // (itms-apps://@/x); such a page is not opened either.
    if (page && check_url(*page).kind != UrlKind::Web) return std::nullopt;
    return page;
}

}  // namespace engine
