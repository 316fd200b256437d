/*
 * Answers HTTP requests on the loopback address from prepared answers or from files in a folder,
 * and can misbehave on purpose. One thread accepts connections and gives each a thread of its own,
 * which reads one request, records it, looks up the answer and sends it in the way its kind asks
 * for. The routes, the folder, the records and the list of threads share one mutex. Waits are cut
 * into short polls so that the stop flag set by the destructor is soon noticed.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>

namespace testing_support {
namespace {

// How often blocked loops look at the stop flag.
constexpr int kWakeMs = 20;

const char* reason_of(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// Sends all of `bytes`; false once the client has gone or we are stopping.
bool send_all(int socket, std::string_view bytes, const std::atomic<bool>& stop) {
    while (!bytes.empty()) {
        if (stop) return false;
        pollfd p{socket, POLLOUT, 0};
        if (poll(&p, 1, kWakeMs) <= 0) continue;
        // send may take only part of the bytes, so the loop goes on with the rest. Without
        // MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE and by
        // default end the whole test process.
        ssize_t n = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Waits up to `ms`; false when the client closed or we are stopping.
bool pause_while_connected(int socket, int ms, const std::atomic<bool>& stop) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (stop) return false;
        pollfd p{socket, POLLIN, 0};
        // Each wait lasts at most kWakeMs, so a pause can overrun a little: 50 ms on a quiet
        // connection is three polls of 20 ms, about 60 ms in all.
        if (poll(&p, 1, std::min(ms, kWakeMs)) > 0) {
            // Readable: either the client closed, or it sent more, which
            // nothing here wants.
            char ignored[512];
            if (::recv(socket, ignored, sizeof ignored, MSG_DONTWAIT) <= 0) return false;
        }
    }
    return true;
}

std::string head_of(const Answer& a, bool with_length, std::size_t length) {
    std::string head = "HTTP/1.1 " + std::to_string(a.status) + " " + reason_of(a.status) + "\r\n";
    // Without a length the client can only take the body to run until the connection closes, which
    // is what Endless needs.
    if (with_length) head += "Content-Length: " + std::to_string(length) + "\r\n";
    for (const auto& [name, value] : a.headers) head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head;
}

// Looks for the name only straight after a line break, so the request line and text inside other
// values cannot match. The first match wins: "Content-Length: 12" gives "12", and an absent header
// gives an empty string.
std::string header_value(const std::string& request, std::string_view name) {
    std::size_t at = 0;
    while ((at = request.find("\r\n", at)) != std::string::npos) {
        at += 2;
        if (request.compare(at, name.size(), name) == 0 && request[at + name.size()] == ':') {
            std::size_t start = request.find_first_not_of(' ', at + name.size() + 1);
            std::size_t end = request.find("\r\n", start);
            return request.substr(start, end - start);
        }
    }
    return {};
}

}  // namespace

Answer Answer::text(std::string body, int status) {
    Answer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

Answer Answer::status_only(int status) {
    return text("status " + std::to_string(status), status);
}

Answer Answer::redirect(std::string location, int status) {
    Answer a;
    a.status = status;
    a.headers.push_back({"Location", std::move(location)});
    return a;
}

Answer Answer::drip(std::string body, int interval_ms) {
    Answer a = text(std::move(body));
    a.kind = Kind::Drip;
    a.interval_ms = interval_ms;
    return a;
}

Answer Answer::endless() {
    Answer a;
    a.kind = Kind::Endless;
    return a;
}

Answer Answer::silent() {
    Answer a;
    a.kind = Kind::Silent;
    return a;
}

Answer Answer::cut_short(std::string body) {
    Answer a = text(std::move(body));
    a.kind = Kind::CutShort;
    return a;
}

Answer Answer::sized(std::size_t declared) {
    return text(std::string(declared, 'x'));
}

LoopbackServer::LoopbackServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) return;
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so several servers can run side by side;
    // getsockname then reads back which one it was.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener_, 64) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(listener_);
        // ok() tests for this value, and with no acceptor thread started the destructor has
        // nothing to join.
        listener_ = -1;
        return;
    }
    port_ = ntohs(address.sin_port);
    // Started last, because the new thread reads listener_ at once.
    acceptor_ = std::thread([this] { accept_loop(); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters. The acceptor is joined first, so no connection can be added after the
    // list is taken. The connection threads are joined without the lock, since they may still need
    // it to finish their request. The listener is closed only when nothing polls it any more.
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    for (auto& t : connections) t.join();
    if (listener_ >= 0) ::close(listener_);
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::route(std::string path, Answer answer) {
    std::lock_guard lock(mutex_);
    routes_[std::move(path)] = std::move(answer);
}

void LoopbackServer::serve_folder(std::filesystem::path folder) {
    std::lock_guard lock(mutex_);
    folder_ = std::move(folder);
}

int LoopbackServer::requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = seen_.find(path);
    return it == seen_.end() ? 0 : it->second;
}

int LoopbackServer::total_requests() const {
    std::lock_guard lock(mutex_);
    return total_;
}

std::string LoopbackServer::last_user_agent() const {
    std::lock_guard lock(mutex_);
    return user_agent_;
}

std::vector<std::string> LoopbackServer::bodies(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = bodies_.find(path);
    return it == bodies_.end() ? std::vector<std::string>{} : it->second;
}

void LoopbackServer::accept_loop() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, kWakeMs) <= 0) continue;
        int socket = ::accept(listener_, nullptr, nullptr);
        if (socket < 0) continue;
        std::lock_guard lock(mutex_);
        // Finished threads stay in the list until the destructor joins them. The socket belongs to
        // this thread, which closes it however serve() returns.
        connections_.emplace_back([this, socket] {
            serve(socket);
            ::close(socket);
        });
    }
}

Answer LoopbackServer::answer_for(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // Hands back a copy, so a slow answer is sent without holding the lock and a later route()
    // does not change it midway.
    if (auto it = routes_.find(path); it != routes_.end()) return it->second;
    if (!folder_.empty() && path.find("..") == std::string::npos) {
        // The leading slash is dropped because joining an absolute path would replace the folder
        // instead of extending it: "/a/b.txt" becomes a/b.txt inside the folder.
        std::ifstream file(folder_ / path.substr(1), std::ios::binary);
        if (file) return Answer::text(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return Answer::status_only(404);
}

void LoopbackServer::serve(int socket) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        if (stop_) return;
        pollfd p{socket, POLLIN, 0};
        if (poll(&p, 1, kWakeMs) <= 0) continue;
        ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    std::size_t path_start = request.find(' ') + 1;
    // For "GET /hello HTTP/1.1" the path starts at 4 and the next space is at 10, which gives the
    // six characters "/hello". A query string stays part of the path, so a route must include it
    // to match.
    std::string path = request.substr(path_start, request.find(' ', path_start) - path_start);
    // An upload's body follows the head; read as much as it declares.
    const std::size_t head = request.find("\r\n\r\n");
    // The last read may already have brought in part of the body, so body bytes are counted from
    // here.
    const std::size_t head_end = head == std::string::npos ? request.size() : head + 4;
    const std::string declared = header_value(request, "Content-Length");
    const std::size_t length =
        declared.empty() || head == std::string::npos ? 0 : std::stoul(declared);
    // A body declared as 1 MiB or more is not waited for.
    while (request.size() - head_end < length && length < (1u << 20)) {
        if (stop_) return;
        pollfd p{socket, POLLIN, 0};
        if (poll(&p, 1, kWakeMs) <= 0) continue;
        ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    {
        // Recorded before anything is sent, so a test that has its answer already finds the
        // request counted. The block ends before answer_for(), which locks the same non-recursive
        // mutex.
        std::lock_guard lock(mutex_);
        ++seen_[path];
        ++total_;
        user_agent_ = header_value(request, "User-Agent");
        if (length > 0) bodies_[path].push_back(request.substr(head_end, length));
    }
    const Answer a = answer_for(path);
    switch (a.kind) {
        case Answer::Kind::Whole:
            send_all(socket, head_of(a, true, a.body.size()) + a.body, stop_);
            return;
        case Answer::Kind::Drip:
            if (!send_all(socket, head_of(a, true, a.body.size()), stop_)) return;
            for (char c : a.body) {
                if (!pause_while_connected(socket, a.interval_ms, stop_)) return;
                if (!send_all(socket, std::string_view(&c, 1), stop_)) return;
            }
            return;
        case Answer::Kind::Endless: {
            if (!send_all(socket, head_of(a, false, 0), stop_)) return;
            const std::string chunk(16384, 'z');
            while (send_all(socket, chunk, stop_)) {
            }
            return;
        }
        case Answer::Kind::Silent:
            // Holds the connection open until the client leaves or the server stops.
            while (pause_while_connected(socket, kWakeMs, stop_)) {
            }
            return;
        case Answer::Kind::CutShort:
            // A body of 5 bytes is declared as 5 but only 2 are sent; the close that follows
            // leaves the client short.
            send_all(socket, head_of(a, true, a.body.size()) + a.body.substr(0, a.body.size() / 2),
                     stop_);
            return;
    }
}

}  // namespace testing_support
