#include "ads/external_ad_settings.h"

#include <fstream>
#include <iterator>

namespace kravok {
namespace {

// "file:///abs/path" or "file:relative/path" as a path on disk.
std::string file_address_path(std::string_view url) {
    std::string_view rest = url.substr(std::string_view("file:").size());
    if (rest.starts_with("//")) rest.remove_prefix(2);
    return std::string(rest);
}

void read_settings_file(ExternalFileFetch& fetch, std::string_view url) {
    std::ifstream in(file_address_path(url), std::ios::binary);
    if (!in) {
        fetch.error = "cannot open " + std::string(url);
        return;
    }
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxExternalSettingsBytes) {
            fetch.error = "file larger than 256 KiB";
            return;
        }
    }
    fetch.ok = true;
    fetch.text = std::move(text);
}

}  // namespace

std::shared_ptr<const ExternalFileFetch> fetch_external_settings(engine::World& /*world*/,
                                                                 std::string_view url) {
    auto fetch = std::make_shared<ExternalFileFetch>();
    if (url.starts_with("file")) {
        read_settings_file(*fetch, url);
    } else {
        fetch->error = "this build has no web requests yet";
    }
    fetch->done = true;
    return fetch;
}

}  // namespace kravok
