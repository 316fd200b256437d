/*
 * Runs downloads and uploads through one curl multi handle without blocking the caller. Each
 * public request becomes a Transfer that start() either queues in curl and keeps in running_, or
 * puts in failed_early_ with its failure filled in. poll() drives curl, gathers ended transfers
 * and early failures in completing_, and hands each to deliver(), which builds the reply and calls
 * back. Cancelling only marks a transfer; drop_cancelled() later detaches and frees it.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <span>

#include "platform/core/log.h"
#include "platform/net/http_transfer.h"

namespace engine {
namespace {

CURLM* as_multi(void* p) {
    return static_cast<CURLM*>(p);
}

// call_once keeps curl's global start to a single run however many clients are made.
void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Decodes the body only when the transfer itself went well, so an earlier failure keeps its own
// reason. A body that will not decode turns the reply into BadPicture, which keeps the rule that a
// picture is set exactly when the reply is ok.
void finish_picture(HttpClient::Transfer& t, PictureReply& reply) {
    if (!reply.ok()) return;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(t.body.data());
    reply.picture = decode_picture(std::span<const std::uint8_t>(bytes, t.body.size()));
    if (!reply.picture) {
        reply.failure = HttpFailure::BadPicture;
        reply.error = "not a JPEG or PNG picture the game takes (" + std::to_string(t.body.size()) +
                      " bytes)";
    }
}

}  // namespace

const char* to_string(HttpFailure failure) {
    switch (failure) {
        case HttpFailure::None:
            return "none";
        case HttpFailure::Offline:
            return "offline";
        case HttpFailure::BadAddress:
            return "bad address";
        case HttpFailure::Network:
            return "network";
        case HttpFailure::Timeout:
            return "timeout";
        case HttpFailure::TooLarge:
            return "too large";
        case HttpFailure::Redirect:
            return "redirect";
        case HttpFailure::HttpStatus:
            return "http status";
        case HttpFailure::BadPicture:
            return "bad picture";
    }
    // Reached only by a value outside the enum.
    return "none";
}

// user_agent_ reads options_, not the moved-from parameter, so options_ must stay declared before
// it in the class.
HttpClient::HttpClient(HttpOptions options)
    : options_(std::move(options)),
      user_agent_(options_.user_agent.empty() ? std::string("Kravok/") + KRAVOK_VERSION
                                              : options_.user_agent) {
    init_curl_once();
    multi_ = curl_multi_init();
    if (!multi_) log_error("http: could not start the transfer engine; every download will fail");
}

// The easy handles have to leave the multi handle before it is cleaned up, and cancel_all() sees
// to that.
HttpClient::~HttpClient() {
    cancel_all();
    if (multi_) curl_multi_cleanup(as_multi(multi_));
}

HttpRequestId HttpClient::get_text(HttpGet request, TextDone done) {
    auto t = std::make_unique<Transfer>(next_id_++, Transfer::Body::Text, std::move(request),
                                        options_.limits.max_text_bytes);
    t->on_text = std::move(done);
    return start(std::move(t));
}

// Reuses the GET path for address, owner and screening. allow_file stays false, so a file: address
// is refused.
HttpRequestId HttpClient::post_text(HttpPost request, TextDone done) {
    HttpGet get;
    get.url = std::move(request.url);
    get.owner = request.owner;
    auto t = std::make_unique<Transfer>(next_id_++, Transfer::Body::Text, std::move(get),
                                        options_.limits.max_text_bytes);
    t->post = true;
    // curl does not copy the POST body, so it lives in the Transfer and must be in place before
    // start() configures the handle.
    t->upload = std::move(request.body);
    t->content_type = std::move(request.content_type);
    t->on_text = std::move(done);
    return start(std::move(t));
}

HttpRequestId HttpClient::get_picture(HttpGet request, PictureDone done) {
    auto t = std::make_unique<Transfer>(next_id_++, Transfer::Body::Picture, std::move(request),
                                        options_.limits.max_picture_bytes);
    t->on_picture = std::move(done);
    return start(std::move(t));
}

HttpRequestId HttpClient::start(std::unique_ptr<Transfer> t) {
    const HttpRequestId id = t->id;
    const bool online = !options_.online || options_.online();
    HttpReply screened = screen_request(t->request, online, options_.limits);
    if (!screened.ok()) {
        // The screening reply carries no address, so it is copied over before that reply replaces
        // the outcome.
        screened.url = t->outcome.url;
        t->outcome = std::move(screened);
        failed_early_.push_back(std::move(t));
        return id;
    }
    if (!multi_ || !t->configure(options_.limits, user_agent_)) {
        // configure() records its own failure. The outcome is still ok here only when there is no
        // multi handle and configure() was never called.
        if (t->outcome.ok()) {
            t->outcome.failure = HttpFailure::Network;
            t->outcome.error = "the transfer engine is not running";
        }
        failed_early_.push_back(std::move(t));
        return id;
    }
    if (curl_multi_add_handle(as_multi(multi_), t->easy) != CURLM_OK) {
        t->outcome.failure = HttpFailure::Network;
        t->outcome.error = "could not queue the transfer";
        failed_early_.push_back(std::move(t));
        return id;
    }
    running_.push_back(std::move(t));
    return id;
}

// Only marks the transfer, which stays in its list until a later poll clears it. A second cancel
// of the same id therefore returns false.
bool HttpClient::cancel(HttpRequestId id) {
    for (auto* list : {&running_, &failed_early_, &completing_}) {
        for (auto& t : *list) {
            if (t->id != id || t->cancelled) continue;
            t->cancelled = true;
            return true;
        }
    }
    return false;
}

void HttpClient::cancel_all() {
    // Entries of completing_ are marked but not erased, because this may be called from a callback
    // while poll() is walking that list.
    for (auto* list : {&running_, &failed_early_, &completing_}) {
        for (auto& t : *list) t->cancelled = true;
    }
    drop_cancelled();
}

// A request counts as done from the moment its callback begins, since deliver() marks it first;
// inside the callback it is no longer included.
std::size_t HttpClient::in_flight() const {
    auto live = [](const auto& list) {
        return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const auto& t) {
            return !t->cancelled && !t->orphaned();
        }));
    };
    return live(running_) + live(failed_early_) + live(completing_);
}

void HttpClient::drop_cancelled() {
    // A request whose owner has gone (its scene was torn down) is dropped
    // like a cancelled one: nobody is left to take the answer.
    auto dead = [](const std::unique_ptr<Transfer>& t) { return t->cancelled || t->orphaned(); };
    // Destroying a Transfer cleans up its easy handle, which curl wants out of the multi handle
    // first, so detaching comes before the erase. Early failures were never added to it and need
    // no detaching.
    for (auto& t : running_) {
        if (dead(t) && t->easy && multi_) curl_multi_remove_handle(as_multi(multi_), t->easy);
    }
    std::erase_if(running_, dead);
    std::erase_if(failed_early_, dead);
}

void HttpClient::poll() {
    drop_cancelled();
    // Callbacks below may start or cancel requests; what they start waits
    // for the next poll, what they cancel is skipped here.
    completing_ = std::move(failed_early_);
    // A moved-from vector has no promised contents; clearing it makes sure new early failures
    // start from an empty list.
    failed_early_.clear();
    if (multi_ && !running_.empty()) {
        int still_running = 0;
        curl_multi_perform(as_multi(multi_), &still_running);
        int queued = 0;
        // One perform can end several transfers, so the queue is read until it is empty.
        while (CURLMsg* message = curl_multi_info_read(as_multi(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            auto it = std::find_if(running_.begin(), running_.end(),
                                   [easy](const auto& t) { return t->easy == easy; });
            curl_multi_remove_handle(as_multi(multi_), easy);
            if (it == running_.end()) continue;
            (*it)->conclude(message->data.result);
            completing_.push_back(std::move(*it));
            running_.erase(it);
        }
    }
    for (std::size_t i = 0; i < completing_.size(); ++i) {
        Transfer& t = *completing_[i];
        // Checked again for each entry, since an earlier callback in this loop may have cancelled
        // it or destroyed its owner.
        if (!t.cancelled && !t.orphaned()) deliver(t);
    }
    completing_.clear();
}

void HttpClient::deliver(Transfer& t) {
    // The callback may cancel this very request or start others; mark it
    // done first so a cancel from inside finds nothing to cancel.
    t.cancelled = true;
    if (t.kind == Transfer::Body::Text) {
        TextReply reply;
        // Copies just the shared part: failure, status, error and address. The text is filled in
        // only on success, so a partial body from a failed transfer never reaches the caller.
        static_cast<HttpReply&>(reply) = t.outcome;
        if (reply.ok()) reply.text = std::move(t.body);
        if (t.on_text) t.on_text(reply);
        return;
    }
    PictureReply reply;
    static_cast<HttpReply&>(reply) = t.outcome;
    // Must run before the callback, as it may still turn an ok reply into a failed one.
    finish_picture(t, reply);
    if (t.on_picture) t.on_picture(reply);
}

}  // namespace engine
