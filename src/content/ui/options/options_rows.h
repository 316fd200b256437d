#pragma once
// The pieces the options screen's rows are made of: a row's name, a
// button running an action, a label that follows a value, and a volume
// slider with its step buttons.

#include <functional>
#include <string>

#include "platform/core/math/color.h"
#include "platform/core/math/vec.h"

namespace engine {
class Button;
class Text;
class Transform;
class World;
}  // namespace engine

namespace content::options {

using Action = std::function<void()>;

inline constexpr engine::Color kButtonColor = engine::Color::hex(0x3a6ea5);
inline constexpr engine::Color kQuietColor = engine::Color::hex(0x4a5563);
inline constexpr float kRowHeight = 58;

// The name of a row, left aligned at `x`.
engine::Text& row_name(engine::World& world, engine::Transform& at, std::string name,
                       engine::Vec2 position, float width = 220);
engine::Button& action_button(engine::World& world, engine::Transform& at, std::string caption,
                              engine::Vec2 position, engine::Vec2 size, Action action,
                              engine::Color color = kButtonColor, int font_size = 24);
// A label whose text `source` gives, every frame.
engine::Text& live_label(engine::World& world, engine::Transform& at, engine::Vec2 position,
                         engine::Vec2 size, std::function<std::string()> source,
                         int font_size = 24);
// A button whose caption `source` gives, every frame.
engine::Button& live_button(engine::World& world, engine::Transform& at, engine::Vec2 position,
                            engine::Vec2 size, std::function<std::string()> source, Action action,
                            engine::Color color = kButtonColor);

// [-] slider [+] 80%: a volume 0..1 in tenths; `set` gets the new volume.
struct VolumeRow {
    std::string name;  // the objects are "<name> -", "<name> slider", "<name> +"
    std::function<float()> get;
    std::function<void(float)> set;
};
// The row starts at `x` (its [-] button); returns the [-] button.
engine::Button& volume_controls(engine::World& world, engine::Transform& at, engine::Vec2 position,
                                VolumeRow row);

}  // namespace content::options
