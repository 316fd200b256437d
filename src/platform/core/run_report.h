#pragma once
// What a headless run reports on exit, as one line of JSON. The engine
// fills in frames, seconds and the scene; game code adds its own entries
// (the level's outcome, the coins).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class RunReport {
  public:
    void set(std::string_view key, long long value);
    void set(std::string_view key, int value) { set(key, static_cast<long long>(value)); }
    void set(std::string_view key, double value);
    void set(std::string_view key, bool value);
    void set(std::string_view key, std::string_view value);
    void set(std::string_view key, const char* value) { set(key, std::string_view(value)); }
    // A list of objects, each one report.
    void set(std::string_view key, const std::vector<RunReport>& list);

    // Adds (or overwrites with) every entry of `other`, in its order.
    void merge(const RunReport& other);

    // The entries in the order first set, as a JSON object on one line.
    std::string to_json() const;
    // The JSON text of an entry, or "" when absent.
    std::string raw(std::string_view key) const;

  private:
    void put(std::string_view key, std::string json);
    std::vector<std::pair<std::string, std::string>> entries_;
};

std::string json_quote(std::string_view text);

}  // namespace engine
