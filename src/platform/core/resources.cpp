/*
 * Looks up templates and reads files below the asset folder. data() builds on read_text and keeps
 * each outcome by name, so a file is read and parsed at most once per name.
 */
#include "platform/core/resources.h"

#include "platform/core/file_read.h"
#include "platform/core/log.h"
#include "platform/core/quoted.h"

namespace engine {

void Resources::add_template(Template t) {
    // Copied out before t is moved from. A template already stored under this name is replaced.
    std::string name = t.name();
    templates_[std::move(name)] = std::move(t);
}

Template Resources::find_template(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? Template() : it->second;
}

std::optional<std::string> Resources::read_text(std::string_view relative_name) const {
    std::filesystem::path rel(relative_name);
    // An absolute name would replace root_ when joined below. Any ".." element is refused, even in
    // a/../b, while a name like a..b passes.
    bool escapes = rel.is_absolute();
    for (const auto& part : rel) escapes = escapes || part == "..";
    if (escapes) {
        log_error("asset name " + quoted_text(relative_name) + " is outside the asset folder");
        return std::nullopt;
    }
    std::filesystem::path full = root_ / rel;
    std::string why;
    std::optional<std::string> text = read_regular_file(full, kMaxDataFileBytes, &why);
    if (!text) log_error("cannot read asset " + quoted_path(full) + ": " + why);
    return text;
}

std::shared_ptr<const Data> Resources::data(std::string_view relative_name) {
    auto it = data_.find(relative_name);
    if (it != data_.end()) return it->second;
    std::shared_ptr<const Data> result;
    if (auto text = read_text(relative_name)) {
        std::string error;
        if (auto parsed = Data::parse(*text, &error)) {
            result = std::make_shared<const Data>(std::move(*parsed));
        } else {
            log_error("asset '" + std::string(relative_name) + "' is not valid JSON: " + error);
        }
    }
    // Failures are stored too, as nullptr: later calls return it without reading or logging again.
    data_.emplace(std::string(relative_name), result);
    return result;
}

}  // namespace engine
