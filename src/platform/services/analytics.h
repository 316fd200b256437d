#pragma once
// Analytics: the platform's analytics service. Every custom event (a name
// and named whole-number parameters) is appended as one JSON line,
//     {"time":"2026-01-31T12:00:00Z","name":"...","params":{"level_number":1}}
// to analytics.jsonl in the data folder, flushed at once, so the file holds
// every event in order even after a crash.
//
// With an endpoint configured (assets/analytics.json; none by default) the
// events also wait in a queue in the preferences store and go out in
// batches (one JSON line each, POSTed as application/x-ndjson) through the
// HTTP client; a batch leaves the queue only once the server took it, so
// nothing is lost offline or in a crash. Past `queue_limit` the oldest
// events are dropped, with one log line per run of drops.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/service.h"

namespace engine {

class World;

using AnalyticsParams = std::vector<std::pair<std::string, int>>;

struct AnalyticsOptions {
    std::filesystem::path folder;  // of analytics.jsonl; empty: no file
    std::string endpoint;          // empty: events are not sent
    int batch_size = 20;
    double send_interval_seconds = 30;
    int queue_limit = 500;

    // assets/analytics.json; nullopt with "source: field: what" in *error.
    static std::optional<AnalyticsOptions> parse(std::string_view json, std::string_view source,
                                                 std::string* error);
};

class Analytics : public Service {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kSettingsFile = "analytics.json";
    // The preferences key of the events waiting to be sent.
    static constexpr const char* kQueueKey = "analytics_queue";

    Analytics(World& world, AnalyticsOptions options);

    void custom_event(std::string_view name, const AnalyticsParams& params);

    // The events waiting to be sent, oldest first.
    std::vector<std::string> queued() const;
    const AnalyticsOptions& options() const { return options_; }
    // A batch is out and has not come back yet.
    bool sending() const { return sending_; }

    // Sends the next batch when one is due and none is out.
    void begin_frame(World& world) override;

  private:
    void append_to_file(const std::string& line);
    void enqueue(const std::string& line);
    void store_queue(const std::vector<std::string>& lines);
    void send_batch();

    World* world_;
    AnalyticsOptions options_;
    bool file_failed_ = false;
    bool dropping_ = false;  // dropping the oldest; said once until the queue has room again
    bool sending_ = false;
    bool send_failing_ = false;
    double next_send_ = 0;
};

// One event as its JSON line (without the line break).
std::string analytics_line(std::string_view time, std::string_view name,
                           const AnalyticsParams& params);
// Now, in UTC, as ISO 8601 to the second: "2026-01-31T12:00:00Z".
std::string utc_timestamp_now();

}  // namespace engine
