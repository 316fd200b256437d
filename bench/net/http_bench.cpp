// What the HTTP client costs a frame: its poll, which the world runs once at
// the start of every frame, with nothing to do and with ten downloads in
// flight against a loopback server (the most the game ever has open at
// start-up is five). The frame budget at 60 frames a second is 16.7 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "platform/net/http_client.h"
#include "support/loopback_server.h"

namespace {

using testing_support::Answer;

void BM_PollIdle(benchmark::State& state) {
    engine::HttpClient http;
    for (auto _ : state) http.poll();
}
BENCHMARK(BM_PollIdle);

// Ten transfers that stay open the whole run: the server sends its body one
// byte every 20 ms, so every poll has live sockets to look at and now and
// then a byte to take.
void BM_PollTenInFlight(benchmark::State& state) {
    testing_support::LoopbackServer server;
    server.route("/drip", Answer::drip(std::string(100000, 'd'), 20));
    engine::HttpClient http;
    for (int i = 0; i < 10; ++i)
        http.get_text({.url = server.url("/drip")}, [](const engine::TextReply&) {});
    // Let the connections open before timing.
    for (int i = 0; i < 100 && server.total_requests() < 10; ++i) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (auto _ : state) http.poll();
    state.counters["in_flight"] = static_cast<double>(http.in_flight());
}
BENCHMARK(BM_PollTenInFlight);

}  // namespace
