#pragma once
// One request inside the HTTP client: its curl handle, the body as it
// arrives, and how it ended. Only the client's own sources include this
// (it is where curl's header is).

#include <curl/curl.h>

#include <string>
#include <string_view>

#include "platform/net/http_client.h"

namespace engine {

struct HttpClient::Transfer {
    enum class Body { Text, Picture };

    Transfer(HttpRequestId id, Body kind, HttpGet get, std::size_t cap);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Set up the curl handle for this request within `limits`; false (and
    // `outcome` says why) when it cannot be.
    bool configure(const HttpLimits& limits, const std::string& user_agent);
    // Reads how the transfer ended once curl reports it done.
    void conclude(CURLcode result);
    // Whether the object that owns the request is gone.
    bool orphaned() const { return owned && !request.owner; }

    HttpRequestId id;
    Body kind;
    HttpGet request;
    bool owned;  // an owner was given
    std::size_t cap;
    TextDone on_text;
    PictureDone on_picture;
    bool cancelled = false;

    // An upload (post_text): the body and its type, sent with POST.
    bool post = false;
    std::string upload;
    std::string content_type;
    curl_slist* headers = nullptr;

    CURL* easy = nullptr;
    std::string body;
    bool over_cap = false;
    char error_buffer[CURL_ERROR_SIZE] = {};
    HttpReply outcome;
};

// "http", "https" or "file" (lower case) when `url` starts with one of them
// and "://", else empty.
std::string_view http_scheme_of(std::string_view url);

// Why `request` must not start (an address we do not fetch, or offline), or
// a reply that is ok().
HttpReply screen_request(const HttpGet& request, bool online, const HttpLimits& limits);

}  // namespace engine
