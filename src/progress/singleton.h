#pragma once
// Singleton<T>: a component of which exactly one live instance exists. The
// first read finds the instance or makes one:
//
//   1. a live instance already stored is returned;
//   2. otherwise every live T in the loaded scenes is collected;
//   3. exactly one: it is adopted (its object renamed to T's class name)
//      and returned; it still dies with its scene;
//   4. more than one: an error is logged and all their objects destroyed;
//   5. none (or all destroyed): a new object named after T, carrying a T,
//      is made, kept across scene loads and returned.
//
// T derives from Singleton<T> and names itself:
//     class game_data : public Singleton<game_data> {
//     public:
//         static constexpr const char* class_name = "game_data";
//     };
//
// The stored instance belongs to one world; asked from another world (tests
// build several) the lookup starts over in that world.

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace kravok {

template <class T>
class Singleton : public engine::Component {
  public:
    static T& mInstance(engine::World& world) {
        if (T* stored = _mInstance.get(); stored && &stored->world() == &world) return *stored;

        const std::string name = T::class_name;
        std::vector<T*> found = world.find_objects_of_type<T>();
        if (found.size() == 1) {
            _mInstance = found.front();
            found.front()->game_object().set_name(name);
            return *found.front();
        }
        if (found.size() > 1) {
            engine::log_error("You have more than one " + name +
                              " in the scene. You only need 1, it's a singleton!");
            for (T* t : found) world.destroy(&t->game_object());
        }
        engine::GameObject& holder = world.create_object(name);
        T& made = holder.add_component<T>();
        world.dont_destroy_on_load(holder);
        _mInstance = &made;
        return made;
    }

    // Stores `value` when it is a T; anything else stores none.
    static void set_mInstance(engine::Component* value) { _mInstance = dynamic_cast<T*>(value); }

  protected:
    Singleton() = default;

  private:
    static inline engine::Ref<T> _mInstance;
};

}  // namespace kravok
