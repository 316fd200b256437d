#pragma once
// What a download hands back: the body (text or a decoded picture), or why
// there is none. A reply is either ok() or carries a failure and a one-line
// error text fit for the log.

#include <memory>
#include <string>

#include "platform/render/picture.h"

namespace engine {

enum class HttpFailure {
    None,
    Offline,     // no network (the offline flag or reachability): nothing was sent
    BadAddress,  // not an address we fetch (scheme, syntax, length)
    Network,     // name lookup, connection, TLS, a broken transfer
    Timeout,     // connect, whole-transfer or low-speed limit reached
    TooLarge,    // the body passed its cap
    Redirect,    // too many redirects, or one to another scheme
    HttpStatus,  // the server answered with a status that is not 2xx
    BadPicture,  // the body is not a JPEG or PNG we decode
};

const char* to_string(HttpFailure failure);

struct HttpReply {
    HttpFailure failure = HttpFailure::None;
    long status = 0;    // the last HTTP status seen, 0 when none came
    std::string error;  // empty when ok
    std::string url;    // the address asked for

    bool ok() const { return failure == HttpFailure::None; }
    // The server answered, with an error status.
    bool http_error() const { return failure == HttpFailure::HttpStatus; }
    // No usable answer came at all.
    bool network_error() const {
        return !ok() && !http_error() && failure != HttpFailure::BadPicture;
    }
};

struct TextReply : HttpReply {
    std::string text;
};

struct PictureReply : HttpReply {
    std::shared_ptr<const Picture> picture;  // set exactly when ok
};

}  // namespace engine
