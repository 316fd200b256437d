#pragma once
// Resources by name: object templates, typed assets made on first use
// (settings records, sound tables, animation controllers) and the raw files
// under the asset folder (JSON data, text).

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/data.h"
#include "platform/core/template.h"

namespace engine {

class Resources {
  public:
    // ---- object templates ----
    void add_template(Template t);
    void add_template(std::string name, Template::Build build) {
        add_template(Template(std::move(name), std::move(build)));
    }
    // An empty template when there is none of that name.
    Template find_template(std::string_view name) const;
    bool has_template(std::string_view name) const {
        return static_cast<bool>(find_template(name));
    }

    // ---- typed assets ----
    // Registers how to make the asset `name`; it is made on the first get.
    template <class T>
    void add_asset(std::string name, std::function<std::shared_ptr<const T>()> make) {
        // insert_or_assign: an Asset has no default to build in place.
        assets_.insert_or_assign(std::move(name),
                                 Asset{std::type_index(typeid(T)),
                                       [make = std::move(make)]() -> std::any { return make(); },
                                       {}});
    }
    // The asset, or nullptr when there is none of that name and type (or
    // making it failed).
    template <class T>
    std::shared_ptr<const T> get(std::string_view name) {
        auto it = assets_.find(name);
        if (it == assets_.end() || it->second.type != std::type_index(typeid(T))) return nullptr;
        Asset& a = it->second;
        if (!a.value.has_value()) a.value = a.make();
        return std::any_cast<std::shared_ptr<const T>>(a.value);
    }
    bool has_asset(std::string_view name) const { return assets_.find(name) != assets_.end(); }
    // Whether the asset has been made (by a get) already.
    bool made(std::string_view name) const {
        auto it = assets_.find(name);
        return it != assets_.end() && it->second.value.has_value();
    }

    // ---- files under the asset folder ----
    void set_asset_root(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& asset_root() const { return root_; }
    // The file's bytes, or nullopt (logged) when it cannot be read. Names
    // are relative to the asset folder and may not leave it.
    std::optional<std::string> read_text(std::string_view relative_name) const;
    // The parsed JSON file, cached; nullptr (logged) when missing or broken.
    std::shared_ptr<const Data> data(std::string_view relative_name);

  private:
    struct Asset {
        std::type_index type;
        std::function<std::any()> make;
        std::any value;
    };
    std::map<std::string, Template, std::less<>> templates_;
    std::map<std::string, Asset, std::less<>> assets_;
    std::map<std::string, std::shared_ptr<const Data>, std::less<>> data_;
    std::filesystem::path root_;
};

}  // namespace engine
