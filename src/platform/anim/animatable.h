#pragma once
// Clip tracks whose property is not a transform's ("alpha", "color",
// "fill") reach a component on the target object through this interface, so
// UI effects can be animated by the same clips as bones:
//
//   class Image : public Component, public Animatable {
//       int find_animated_property(std::string_view name) const override {
//           return name == "alpha" ? 0 : -1;
//       }
//       int animated_property_size(int) const override { return 1; }
//       AnimValue animated_property(int) const override { return {{color.a}}; }
//       void set_animated_property(int, const AnimValue& v) override { color.a = v.v[0]; }
//   };

#include <string_view>

#include "platform/anim/clip.h"

namespace engine {

class Animatable {
  public:
    virtual ~Animatable() = default;
    // An id for the property, or -1 when this component has none of that name.
    virtual int find_animated_property(std::string_view name) const = 0;
    // Floats in the property's value (1 to 4).
    virtual int animated_property_size(int id) const = 0;
    virtual AnimValue animated_property(int id) const = 0;
    virtual void set_animated_property(int id, const AnimValue& value) = 0;
};

}  // namespace engine
