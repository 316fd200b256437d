/*
 * Stores a class's named handlers and runs the one a message names, logging an argument the
 * handler refuses.
 */
#include "platform/core/message.h"

#include "platform/core/log.h"

namespace engine {

const char* arg_type_name(const MessageArg& arg) {
    // The numbers follow the order of alternatives in MessageArg, so reordering that variant means
    // changing these cases too.
    switch (arg.index()) {
        case 0:
            return "none";
        case 1:
            return "bool";
        case 2:
            return "int";
        case 3:
            return "float";
        case 4:
            return "string";
        case 5:
            return "object";
    }
    return "?";
}

void MessageTable::add(std::string name, Handler handler) {
    // A name added twice keeps the later handler, so a derived class that registers after its base
    // overrides it.
    handlers_[std::move(name)] = std::move(handler);
}

bool MessageTable::has(std::string_view name) const {
    return handlers_.find(name) != handlers_.end();
}

bool MessageTable::dispatch(Component& target, std::string_view name, const MessageArg& arg) const {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return false;
    if (!it->second(target, arg)) {
        log_error("message '" + std::string(name) + "' cannot take an argument of type " +
                  arg_type_name(arg));
    }
    return true;
}

}  // namespace engine
