/*
 * Finds out whether a configured host accepts TCP connections without holding up the caller.
 * poll() collects a finished probe's answer and, when one is due, starts a detached thread that
 * resolves the address and tries to connect. The two threads share only a Probe object; everything
 * else belongs to the thread that calls poll().
 */
#include "platform/services/reachability.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "platform/services/network_reachability.h"

namespace engine {

// Owned jointly by Reachability and the probe's thread, so it outlives whichever lets go first.
// Both flags are atomic because the two sides use them without a lock.
struct Reachability::Probe {
    std::atomic<bool> done{false};
    std::atomic<bool> reachable{false};
};

namespace {

// One non-blocking connect, bounded by `timeout_ms`.
bool connects(const addrinfo& a, int timeout_ms) {
    int fd = ::socket(a.ai_family, a.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a.ai_protocol);
    if (fd < 0) return false;
    bool ok = ::connect(fd, a.ai_addr, a.ai_addrlen) == 0;
    // A non-blocking connect usually reports EINPROGRESS and finishes later; any other error is
    // final.
    if (!ok && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, timeout_ms) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            // Becoming writable only means the attempt has ended. SO_ERROR tells whether it
            // succeeded: a refused connection also wakes the poll, but leaves an error here.
            ok = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    ::close(fd);
    return ok;
}

bool probe_address(const std::string& address, double timeout_seconds) {
    std::string host, port;
    if (!split_host_port(address, host, port)) return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return false;
    bool ok = false;
    // Tries the resolved addresses in order until one connects. The timeout applies to each: at 3
    // seconds, two silent addresses take about 6.
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        ok = connects(*a, static_cast<int>(timeout_seconds * 1000));
    }
    ::freeaddrinfo(found);
    return ok;
}

}  // namespace

std::optional<std::string> probe_address_of_url(std::string_view url) {
    std::string_view port;
    if (url.starts_with("http://")) {
        url.remove_prefix(7);
        port = "80";
    } else if (url.starts_with("https://")) {
        url.remove_prefix(8);
        port = "443";
    } else {
        return std::nullopt;
    }
    std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    // Drops user information before the host: "user@h" becomes "h".
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    if (authority.empty()) return std::nullopt;
    const std::size_t bracket = authority.rfind(']');
    const std::size_t colon = authority.rfind(':');
    // Colons inside an IPv6 literal's brackets are not port separators. "[::1]" has no port and
    // gets the scheme's, while "[::1]:8080" keeps its own.
    const bool has_port =
        colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket);
    std::string address =
        has_port ? std::string(authority) : std::string(authority) + ":" + std::string(port);
    std::string host, checked_port;
    if (!split_host_port(address, host, checked_port)) return std::nullopt;
    return address;
}

// Splits at the last colon, so the colons of a bracketed IPv6 host stay in the host. The outputs
// may already have been written when it returns false, so use them only on true.
bool split_host_port(const std::string& address, std::string& host, std::string& port) {
    std::size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == address.size()) return false;
    host = address.substr(0, colon);
    port = address.substr(colon + 1);
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return false;
        // Takes the brackets off, since getaddrinfo expects the bare address: "[::1]:80" gives
        // host "::1".
        host = host.substr(1, host.size() - 2);
    }
    for (char c : port) {
        if (c < '0' || c > '9') return false;
    }
    return port.size() <= 5;
}

Reachability::Reachability(ReachabilityOptions options) : options_(std::move(options)) {
    // Gives a first answer from the interfaces before any probe has run.
    reachable_ = !options_.forced_offline && network_interface_up();
}

// A probe still running is left to finish on its own: it holds its own
// share of the state and is bounded by the connect timeout.
Reachability::~Reachability() = default;

void Reachability::poll(double now) {
    if (options_.forced_offline) return;
    if (probe_ && probe_->done.load()) {
        reachable_ = probe_->reachable.load();
        probe_.reset();
    }
    // A negative last_started_ means nothing has started yet, so the first call goes ahead at
    // once. The interval runs from start to start, and a probe still out blocks the next one even
    // when it is due.
    if (probe_ || (last_started_ >= 0 && now - last_started_ < options_.interval_seconds)) return;
    last_started_ = now;
    ++probes_started_;
    if (options_.probe_address.empty()) {
        reachable_ = network_interface_up();
        return;
    }
    probe_ = std::make_shared<Probe>();
    // The thread gets copies of the address and timeout and never touches this object, which may
    // be destroyed while it runs.
    std::thread([probe = probe_, address = options_.probe_address,
                 timeout = options_.connect_timeout_seconds] {
        probe->reachable = probe_address(address, timeout);
        // Set last: once poll() sees done, the answer stored before it is certain to be visible.
        probe->done = true;
    }).detach();
}

}  // namespace engine
