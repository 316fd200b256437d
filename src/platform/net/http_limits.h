#pragma once
// The bounds every download is held to, so that no server, however slow,
// large or hostile, can stall the game or fill its memory.

#include <cstddef>

namespace engine {

struct HttpLimits {
    // Seconds to reach the server (name lookup, TCP, TLS).
    double connect_timeout_seconds = 10;
    // Seconds for the whole transfer, redirects included.
    double total_timeout_seconds = 30;
    // A transfer slower than this many bytes a second over the given
    // seconds is given up (a server that accepts and then drips or says
    // nothing at all).
    long low_speed_bytes_per_second = 512;
    long low_speed_seconds = 10;
    // Redirects followed; each must keep the scheme of the address asked for.
    long max_redirects = 3;
    // Longer addresses are refused unsent.
    std::size_t max_url_length = 2048;
    // Largest bodies taken, counted as the bytes arrive.
    std::size_t max_text_bytes = 256u * 1024u;
    std::size_t max_picture_bytes = 4u * 1024u * 1024u;
};

}  // namespace engine
