/*
 * Records game events as JSON lines and, when an endpoint is set, forwards them in batches over
 * HTTP. custom_event builds a line once, appends it to the file and then queues it; begin_frame
 * starts a batch when the interval has passed, and the reply handler takes the delivered lines off
 * the queue. The queue has no copy in memory: it is one newline-separated text in the preferences
 * store, read and rewritten whole at each change. sending_ allows a single batch at a time, so a
 * reply can be matched against the front of the queue.
 */
#include "platform/services/analytics.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/net/http_client.h"
#include "platform/prefs/preferences_store.h"

namespace engine {

// Reads the fields one after another and checks the reader once at the end, so a bad field ends in
// nullopt rather than half-filled options. The folder is not part of the JSON: it stays empty
// here, and the caller has to set it if a file is wanted.
std::optional<AnalyticsOptions> AnalyticsOptions::parse(std::string_view json,
                                                        std::string_view source,
                                                        std::string* error) {
    std::optional<Data> data = parse_data_file(json, source, error);
    if (!data) return std::nullopt;
    DataReader r(*data, std::string(source));
    AnalyticsOptions o;
    o.endpoint = r.string("endpoint", "");
    o.batch_size = r.integer_in("batch_size", 1, 1000, o.batch_size);
    o.send_interval_seconds =
        r.number_in("send_interval_seconds", 1, 86400, o.send_interval_seconds);
    o.queue_limit = r.integer_in("queue_limit", 1, 100000, o.queue_limit);
    // The scheme is looked at only while the reader is still ok, so an earlier field's error is
    // the one reported. An empty endpoint passes because it means that sending is off.
    if (r.ok() && !o.endpoint.empty() && !o.endpoint.starts_with("https://") &&
        !o.endpoint.starts_with("http://"))
        r.fail("endpoint", "expected an http or https address, or \"\" for none");
    if (!r.ok()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return o;
}

// For time "T", name "win" and params {{"level", 3}} the result is
// {"time":"T","name":"win","params":{"level":3}}. The dump escapes line breaks inside strings,
// which keeps each event on one line; both the file and the queue format depend on that.
std::string analytics_line(std::string_view time, std::string_view name,
                           const AnalyticsParams& params) {
    // Starting from an explicit object makes an event without parameters print {} instead of null.
    // The ordered type keeps the keys in the order they were added; a repeated key keeps its first
    // place and takes the last value.
    nlohmann::ordered_json params_json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) params_json[key] = value;
    nlohmann::ordered_json line;
    line["time"] = time;
    line["name"] = name;
    line["params"] = std::move(params_json);
    // Names come from the game, but a broken byte must not break the file.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string utc_timestamp_now() {
    using namespace std::chrono;
    // The date and the time of day both come from this one reading, so they cannot fall on
    // different sides of midnight.
    const auto now = floor<seconds>(system_clock::now());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return text;
}

Analytics::Analytics(World& world, AnalyticsOptions options)
    : world_(&world), options_(std::move(options)) {}

void Analytics::custom_event(std::string_view name, const AnalyticsParams& params) {
    const std::string line = analytics_line(utc_timestamp_now(), name, params);
    append_to_file(line);
    if (!options_.endpoint.empty()) enqueue(line);
}

void Analytics::append_to_file(const std::string& line) {
    if (options_.folder.empty()) return;
    // Append mode adds to what earlier runs wrote, and binary mode keeps the line break a single
    // byte on every platform.
    std::ofstream out(options_.folder / kFileName, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    // The flush above pushes the data out first, so a failed write already shows in the stream's
    // state here. file_failed_ limits the log to one warning per run of failures and clears on the
    // next success.
    if (!out && !file_failed_) {
        log_warning("analytics: cannot write " + (options_.folder / kFileName).string());
    }
    file_failed_ = !out;
}

// Splits the stored text at line breaks: "a\nb\n" gives {a, b}. Empty pieces are skipped, and a
// last piece without a line break still counts.
std::vector<std::string> Analytics::queued() const {
    std::vector<std::string> lines;
    const std::string text = PreferencesStore::of(*world_).get_string(kQueueKey);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Ends every line with a line break, the form queued() splits again; an empty list stores an empty
// text.
void Analytics::store_queue(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + '\n';
    PreferencesStore::of(*world_).set_string(kQueueKey, text);
}

void Analytics::enqueue(const std::string& line) {
    std::vector<std::string> lines = queued();
    lines.push_back(line);
    const auto limit = static_cast<std::size_t>(options_.queue_limit);
    // With a limit of 500 and 501 lines, the first one is erased. If the limit was lowered since
    // the queue was stored, this removes several at once.
    if (lines.size() > limit) {
        if (!dropping_) {
            log_warning("analytics: " + std::to_string(limit) +
                        " events wait to be sent; dropping the oldest");
        }
        dropping_ = true;
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(limit));
    } else {
        dropping_ = false;
    }
    store_queue(lines);
}

void Analytics::begin_frame(World& world) {
    if (options_.endpoint.empty() || sending_) return;
    const double now = world.time().realtime_precise();
    if (now < next_send_) return;
    // Moved on before the attempt, so an empty queue or an absent HTTP client also waits a full
    // interval instead of being tried every frame.
    next_send_ = now + options_.send_interval_seconds;
    send_batch();
}

void Analytics::send_batch() {
    std::vector<std::string> lines = queued();
    auto* http = world_->service<HttpClient>();
    if (lines.empty() || !http) return;
    // With 45 events waiting and a batch size of 20, successive successful sends carry 20, 20 and
    // 5.
    const std::size_t n = std::min(lines.size(), static_cast<std::size_t>(options_.batch_size));
    std::string body;
    for (std::size_t i = 0; i < n; ++i) body += lines[i] + '\n';
    // Set before the request is handed over, because the reply handler clears it; setting it
    // afterwards could overwrite a reply that had already arrived.
    sending_ = true;
    HttpPost post;
    post.url = options_.endpoint;
    post.body = std::move(body);
    post.content_type = "application/x-ndjson";
    http->post_text(std::move(post),
                    [this, sent = std::vector<std::string>(
                               lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n))](
                        const TextReply& reply) {
                        sending_ = false;
                        if (!reply.ok()) return;  // kept; tried again at the next interval
                        // Events queued meanwhile stay; only the ones sent leave.
                        std::vector<std::string> now = queued();
                        std::size_t drop = 0;
                        // Removes only the leading lines that equal what was sent. If {a, b} went
                        // out and the queue is now {a, b, c}, drop reaches 2 and {c} is stored.
                        while (drop < now.size() && drop < sent.size() && now[drop] == sent[drop])
                            ++drop;
                        now.erase(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(drop));
                        store_queue(now);
                    });
}

}  // namespace engine
