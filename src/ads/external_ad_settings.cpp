/*
 * Starts a web request for the settings text and returns at once with a shared record that the
 * reply callback fills in later.
 */
#include "ads/external_ad_settings.h"

#include "platform/core/world.h"
#include "platform/net/http_client.h"

namespace kravok {

std::shared_ptr<const ExternalFileFetch> fetch_external_settings(engine::World& world,
                                                                 std::string_view url,
                                                                 engine::Object* owner) {
    auto fetch = std::make_shared<ExternalFileFetch>();
    auto* http = world.service<engine::HttpClient>();
    // With no HTTP service the record comes back already done and not ok, so a caller polling done
    // does not wait forever.
    if (!http) {
        fetch->error = "no web requests in this run";
        fetch->done = true;
        return fetch;
    }
    engine::HttpGet request;
    request.url = std::string(url);
    request.owner = owner;
    // The address is the build's own setting, so a file on disk is allowed.
    request.allow_file = true;
    // The callback holds its own share of the record, so it can still write after the caller has
    // let go. The done flag goes last, after the fields it announces.
    http->get_text(std::move(request), [fetch](const engine::TextReply& reply) {
        fetch->ok = reply.ok();
        fetch->text = reply.text;
        fetch->error = reply.error;
        fetch->done = true;
    });
    return fetch;
}

}  // namespace kravok
