#pragma once
// HttpClient: GET as text and GET as picture, for the game's downloads (the
// cross-promotion material, the country lookup, the ad settings file). A
// world service; every transfer runs inside libcurl while the main thread
// polls it once a frame (begin_frame), so nothing blocks and no thread of
// ours exists. Completions run in that poll, on the main thread, in
// whatever order the transfers finish.
//
//     auto* http = world().service<engine::HttpClient>();
//     http->get_text({.url = address, .owner = this}, [this](const engine::TextReply& r) {
//         if (r.ok()) use(r.text); else engine::log_info(r.error);
//     });
//
// Safe by default: TLS certificates and host names are verified; only http
// and https are fetched (file only when the request asks for it); at most
// three redirects, each keeping the scheme asked for; the connect, whole-
// transfer and low-speed limits of HttpLimits; bodies capped while they
// arrive. When the game is offline a request fails without touching the
// network. A request whose owner is destroyed (its scene torn down) is
// cancelled and its callback never runs; so is every request still open
// when the client goes (the game exits).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/service.h"
#include "platform/net/http_limits.h"
#include "platform/net/http_reply.h"

namespace engine {

struct HttpOptions {
    HttpLimits limits{};
    // Asked before each request: false fails it at once as Offline. Empty:
    // always online.
    std::function<bool()> online{};
    // Sent with every request; empty: "Kravok/<version>".
    std::string user_agent{};
};

struct HttpGet {
    std::string url{};
    // The request lives no longer than this object; null: until it ends.
    Ref<Object> owner{};
    // Lets a file: address through (a settings file a player points the
    // game at); never followed from a redirect.
    bool allow_file = false;
};

// An upload: `body` sent with POST as `content_type`, the answer read as
// text. Only http and https, and never redirected (a server that moved must
// be given its new address).
struct HttpPost {
    std::string url{};
    Ref<Object> owner{};
    std::string body{};
    std::string content_type = "application/octet-stream";
};

using HttpRequestId = std::uint64_t;

class HttpClient final : public Service {
  public:
    using TextDone = std::function<void(const TextReply&)>;
    using PictureDone = std::function<void(const PictureReply&)>;

    explicit HttpClient(HttpOptions options = {});
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a download; `done` runs once, in a later poll, unless the
    // request is cancelled first. A request that cannot start (offline, a
    // refused address) also completes in the next poll, never inside this
    // call, so a caller's state is always set up before its callback runs.
    HttpRequestId get_text(HttpGet request, TextDone done);
    // The body is decoded by the picture loader (JPEG or PNG, as its first
    // bytes say, within the loader's size limits).
    HttpRequestId get_picture(HttpGet request, PictureDone done);
    // Sends `request.body`; `done` runs as for get_text.
    HttpRequestId post_text(HttpPost request, TextDone done);

    // Drops a request without calling it back; false when it has already
    // completed or never existed.
    bool cancel(HttpRequestId id);
    void cancel_all();

    // Requests started and not yet called back or cancelled.
    std::size_t in_flight() const;
    const HttpLimits& limits() const { return options_.limits; }
    const std::string& user_agent() const { return user_agent_; }

    // Moves every transfer on and calls back those that ended. The world
    // calls it at the start of each frame; tests may call it directly.
    void poll();
    void begin_frame(World&) override { poll(); }

    struct Transfer;  // one request (http_transfer.h)

  private:
    HttpRequestId start(std::unique_ptr<Transfer> transfer);
    void drop_cancelled();
    void deliver(Transfer& transfer);

    HttpOptions options_;
    std::string user_agent_;
    void* multi_ = nullptr;  // CURLM*
    HttpRequestId next_id_ = 1;
    std::vector<std::unique_ptr<Transfer>> running_;
    std::vector<std::unique_ptr<Transfer>> failed_early_;  // called back in the next poll
    std::vector<std::unique_ptr<Transfer>> completing_;    // being called back in this poll
};

}  // namespace engine
