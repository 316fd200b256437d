#include "platform/net/http_transfer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {
namespace {

// curl's write callback: keeps the body and gives up once it passes the
// cap, so a server that never stops sending costs at most the cap.
std::size_t take_body_bytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    const std::size_t bytes = size * count;
    if (bytes > t->cap - t->body.size()) {
        t->over_cap = true;
        return 0;  // anything but `bytes` ends the transfer with CURLE_WRITE_ERROR
    }
    t->body.append(data, bytes);
    return bytes;
}

long whole_milliseconds(double seconds) {
    return std::max(1L, std::lround(seconds * 1000.0));
}

HttpReply refused_reply(HttpFailure kind, std::string error) {
    HttpReply r;
    r.failure = kind;
    r.error = std::move(error);
    return r;
}

bool equals_lower(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
    }
    return true;
}

// Why the file a file: address names cannot be read without stalling the
// frame: curl opens it with a plain blocking open() and reads it to the
// end, so a FIFO would wait for a writer forever and a device such as
// /dev/zero would never end. Only a regular file is let through.
std::optional<std::string> file_address_problem(const std::string& url) {
    CURLU* parsed = curl_url();
    if (!parsed) return "could not read the address";
    char* path = nullptr;
    std::optional<std::string> problem;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK) {
        problem = "not a file address the game reads";
    } else {
        struct stat st {};
        if (::stat(path, &st) != 0) {
            problem = std::strerror(errno);
        } else if (S_ISDIR(st.st_mode)) {
            problem = "it is a directory";
        } else if (!S_ISREG(st.st_mode)) {
            problem = "it is not a regular file (a pipe or a device)";
        }
    }
    curl_free(path);
    curl_url_cleanup(parsed);
    return problem;
}

}  // namespace

std::string_view http_scheme_of(std::string_view url) {
    std::size_t sep = url.find("://");
    if (sep == std::string_view::npos) return {};
    std::string_view scheme = url.substr(0, sep);
    for (std::string_view known : {"http", "https", "file"}) {
        if (equals_lower(scheme, known)) return known;
    }
    return {};
}

HttpReply screen_request(const HttpGet& request, bool online, const HttpLimits& limits) {
    HttpReply ok;
    if (request.url.empty()) return refused_reply(HttpFailure::BadAddress, "empty address");
    if (request.url.size() > limits.max_url_length)
        return refused_reply(
            HttpFailure::BadAddress,
            "address longer than " + std::to_string(limits.max_url_length) + " bytes");
    for (char ch : request.url) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f)
            return refused_reply(HttpFailure::BadAddress,
                                 "address with a space or control character");
    }
    std::string_view scheme = http_scheme_of(request.url);
    if (scheme == "file") {
        // A local file is no network transfer: offline does not stop it.
        if (!request.allow_file)
            return refused_reply(HttpFailure::BadAddress, "file: addresses are not fetched here");
        if (std::optional<std::string> problem = file_address_problem(request.url))
            return refused_reply(HttpFailure::BadAddress, "file not read: " + *problem);
        return ok;
    }
    if (scheme.empty())
        return refused_reply(HttpFailure::BadAddress, "only http and https addresses are fetched");
    if (!online) return refused_reply(HttpFailure::Offline, "offline: no request sent");
    return ok;
}

HttpClient::Transfer::Transfer(HttpRequestId id_, Body kind_, HttpGet get, std::size_t cap_)
    : id(id_),
      kind(kind_),
      request(std::move(get)),
      owned(!(request.owner == Ref<Object>())),
      cap(cap_) {
    outcome.url = request.url;
}

HttpClient::Transfer::~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
}

bool HttpClient::Transfer::configure(const HttpLimits& limits, const std::string& user_agent) {
    easy = curl_easy_init();
    if (!easy) {
        outcome.failure = HttpFailure::Network;
        outcome.error = "could not start a transfer";
        return false;
    }
    // The scheme asked for is the only one allowed, for the request and for
    // every redirect: an https download never drops to http, and no server
    // can send us to file: or anything else.
    const std::string scheme(http_scheme_of(request.url));
    const bool file = scheme == "file";
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, file ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.max_redirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     whole_milliseconds(limits.connect_timeout_seconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, whole_milliseconds(limits.total_timeout_seconds));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.low_speed_bytes_per_second);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.low_speed_seconds);
    // A declared length over the cap is refused before any body arrives;
    // the write callback counts the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, take_body_bytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, user_agent.c_str());
    if (post) {
        // A redirected POST would turn into a GET or resend the body to a
        // place nobody chose; uploads go where they were sent or fail.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, upload.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.size()));
        headers = curl_slist_append(headers, ("Content-Type: " + content_type).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }
    return true;
}

void HttpClient::Transfer::conclude(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    outcome.status = status;
    const std::string detail = error_buffer[0] ? error_buffer : curl_easy_strerror(result);
    switch (result) {
        case CURLE_OK:
            // file: has no status; any http answer outside 2xx is an error,
            // a 3xx included (a redirect without a place to go).
            if (status != 0 && (status < 200 || status > 299)) {
                outcome.failure = HttpFailure::HttpStatus;
                outcome.error = "HTTP " + std::to_string(status);
            }
            return;
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            outcome.failure = over_cap || result == CURLE_FILESIZE_EXCEEDED ? HttpFailure::TooLarge
                                                                            : HttpFailure::Network;
            outcome.error = outcome.failure == HttpFailure::TooLarge
                                ? "body larger than " + std::to_string(cap) + " bytes"
                                : detail;
            return;
        case CURLE_OPERATION_TIMEDOUT:
            outcome.failure = HttpFailure::Timeout;
            break;
        case CURLE_TOO_MANY_REDIRECTS:
            outcome.failure = HttpFailure::Redirect;
            break;
        case CURLE_UNSUPPORTED_PROTOCOL: {
            long redirects = 0;
            curl_easy_getinfo(easy, CURLINFO_REDIRECT_COUNT, &redirects);
            char* next = nullptr;
            curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &next);
            const bool redirected = redirects > 0 || next;
            outcome.failure = redirected ? HttpFailure::Redirect : HttpFailure::BadAddress;
            outcome.error = redirected ? "redirect to another scheme refused" : detail;
            return;
        }
        case CURLE_URL_MALFORMAT:
            outcome.failure = HttpFailure::BadAddress;
            break;
        default:
            outcome.failure = HttpFailure::Network;
            break;
    }
    outcome.error = detail;
}

}  // namespace engine
