#pragma once
// Named operations a component class answers: messages sent to an object,
// timed calls by name and animation events all arrive through one table per
// class. A class lists its operations in
//     static void register_messages(engine::MessageTable& t)
// (calling its base class's first when the base has some), e.g.
//     t.on("Death", &PlayerCombat::Death);
//     t.on("game_ended", &IngameGui::game_ended);   // void game_ended(bool)

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "platform/core/ref.h"

namespace engine {

class Component;
class GameObject;

// The one optional argument of a message.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

const char* arg_type_name(const MessageArg& arg);

// Whether a send expects somebody to answer.
enum class Receiver { Optional, Required };

class MessageTable {
  public:
    using Handler = std::function<bool(Component&, const MessageArg&)>;

    template <class C>
    void on(std::string name, void (C::*fn)()) {
        add(std::move(name), [fn](Component& c, const MessageArg&) {
            (static_cast<C&>(c).*fn)();
            return true;
        });
    }

    template <class C, class A>
    void on(std::string name, void (C::*fn)(A)) {
        using Plain = std::remove_cvref_t<A>;
        add(std::move(name), [fn](Component& c, const MessageArg& arg) {
            if (auto v = convert<Plain>(arg)) {
                (static_cast<C&>(c).*fn)(*v);
                return true;
            }
            return false;
        });
    }

    // Calls the operation on `target`. Returns false when the table has no
    // such operation; a present operation with an unsuitable argument logs
    // an error and counts as answered.
    bool dispatch(Component& target, std::string_view name, const MessageArg& arg) const;
    bool has(std::string_view name) const;

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    void add(std::string name, Handler handler);

    template <class T>
    static std::optional<T> convert(const MessageArg& arg) {
        if constexpr (std::is_same_v<T, MessageArg>) {
            return arg;
        } else if constexpr (std::is_same_v<T, float>) {
            // Whole numbers widen to floats, as content often writes them.
            if (auto* f = std::get_if<float>(&arg)) return *f;
            if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
            return std::nullopt;
        } else if constexpr (std::is_same_v<T, GameObject*>) {
            if (auto* r = std::get_if<Ref<GameObject>>(&arg)) return r->get();
            return std::nullopt;
        } else {
            if (auto* v = std::get_if<T>(&arg)) return *v;
            return std::nullopt;
        }
    }

    std::unordered_map<std::string, Handler, NameHash, std::equal_to<>> handlers_;
};

namespace detail {
template <class T>
concept HasMessages = requires(MessageTable& t) {
    T::register_messages(t);
};

// One table per concrete class, built on first use.
template <class T>
const MessageTable* message_table_for() {
    static const MessageTable table = [] {
        MessageTable t;
        if constexpr (HasMessages<T>) T::register_messages(t);
        return t;
    }();
    return &table;
}
}  // namespace detail

}  // namespace engine
