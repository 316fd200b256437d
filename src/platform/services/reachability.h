#pragma once
// Reachability: whether the game can reach the internet, from a real check.
// Every `interval` seconds at most, a background probe opens a TCP
// connection to the probe address configured in the build
// (KRAVOK_REACHABILITY_ADDRESS, "host:port") and closes it again; the answer
// is taken in a later frame, so asking never waits. Forced offline
// (--offline) it answers false and sends nothing.
//
// Until the first probe has answered, and without a probe address, the
// machine's network interfaces answer (one up with a routable address).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ReachabilityOptions {
    // "host:port"; empty: the interface check alone decides.
    std::string probe_address;
    bool forced_offline = false;
    double interval_seconds = 30;
    double connect_timeout_seconds = 3;
};

class Reachability {
  public:
    explicit Reachability(ReachabilityOptions options);
    ~Reachability();
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    bool reachable() const { return !options_.forced_offline && reachable_; }
    bool forced_offline() const { return options_.forced_offline; }
    void set_forced_offline(bool offline) { options_.forced_offline = offline; }

    // Takes a finished probe's answer and starts the next one when due.
    // `now` is real time in seconds. Never waits for the network.
    void poll(double now);
    // Probes started so far, and whether one is still out.
    int probes_started() const { return probes_started_; }
    bool probe_in_flight() const { return probe_ != nullptr; }

    struct Probe;  // one check in flight, shared with its thread

  private:
    ReachabilityOptions options_;
    std::shared_ptr<Probe> probe_;
    double last_started_ = -1;
    bool reachable_ = false;
    int probes_started_ = 0;
};

// The "host:port" to probe for an http(s) address ("http://h:8000/x" gives
// "h:8000", "https://h/x" gives "h:443"); nullopt for anything else.
std::optional<std::string> probe_address_of_url(std::string_view url);

// Splits "host:port" ("[v6]:port" for IPv6); false when it is not one.
bool split_host_port(const std::string& address, std::string& host, std::string& port);

}  // namespace engine
