#pragma once
// An object template: a named recipe that builds an object tree (its
// objects, components and their references to one another) and returns its
// root. The world's instantiate() builds it, places the root and only then
// wakes the new components, so a recipe can wire fields freely.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class World;

class Template {
  public:
    using Build = std::function<GameObject&(World&)>;

    Template() = default;
    Template(std::string name, Build build)
        : name_(std::move(name)), build_(std::make_shared<const Build>(std::move(build))) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return build_ != nullptr; }
    bool operator==(const Template& o) const { return build_ == o.build_; }

  private:
    friend class World;
    std::string name_;
    std::shared_ptr<const Build> build_;
};

}  // namespace engine
