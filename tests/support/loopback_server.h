#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests and benchmarks: fixed
// answers by path, a folder served as files, and the hostile behaviours a
// real server may show (dripping, never ending, never answering, closing
// half-way). It runs on threads of its own, so the game's client meets it
// exactly as it would meet a server on the network.
//
//     testing_support::LoopbackServer server;
//     server.route("/hello", Answer::text("hi"));
//     std::string address = server.url("/hello");

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

struct Answer {
    enum class Kind {
        Whole,     // status, headers and body at once
        Drip,      // headers, then the body one byte every `interval_ms`
        Endless,   // headers without a length, then bytes until the client leaves
        Silent,    // reads the request and never answers
        CutShort,  // declares the whole body, sends half and closes
    };
    Kind kind = Kind::Whole;
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int interval_ms = 50;

    static Answer text(std::string body, int status = 200);
    static Answer status_only(int status);
    static Answer redirect(std::string location, int status = 302);
    static Answer drip(std::string body, int interval_ms = 50);
    static Answer endless();
    static Answer silent();
    static Answer cut_short(std::string body);
    // Declares `declared` bytes and sends them (a body over a cap, honestly sized).
    static Answer sized(std::size_t declared);
};

class LoopbackServer {
  public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool ok() const { return listener_ >= 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(std::string_view path = "/") const;

    // Fixed answers take precedence over the folder; anything else is a 404.
    void route(std::string path, Answer answer);
    void serve_folder(std::filesystem::path folder);

    // Requests seen for `path` so far, and the last User-Agent sent.
    int requests(const std::string& path) const;
    int total_requests() const;
    std::string last_user_agent() const;
    // The bodies sent to `path` (uploads), oldest first.
    std::vector<std::string> bodies(const std::string& path) const;

  private:
    void accept_loop();
    void serve(int socket);
    Answer answer_for(const std::string& path) const;

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::map<std::string, Answer> routes_;
    std::filesystem::path folder_;
    std::map<std::string, int> seen_;
    int total_ = 0;
    std::string user_agent_;
    std::map<std::string, std::vector<std::string>> bodies_;
};

}  // namespace testing_support
