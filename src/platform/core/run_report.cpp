/*
 * Collects key and value pairs and writes them as one JSON object. Each set() turns its value into
 * finished JSON text and hands it to put(), so to_json only has to quote the keys and join the
 * pieces.
 */
#include "platform/core/run_report.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string json_quote(std::string_view text) {
    std::string out = "\"";
    // The unsigned type matters: as negative chars, UTF-8 bytes would pass the c < 0x20 test below
    // and be escaped.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    // The escape takes six characters and the closing zero, seven in all.
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

void RunReport::put(std::string_view key, std::string json) {
    // A repeated key gets the new value but keeps its first position, so the output order is that
    // of first use.
    for (auto& [k, v] : entries_) {
        if (k == key) {
            v = std::move(json);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(json));
}

void RunReport::set(std::string_view key, const std::vector<RunReport>& list) {
    std::string json = "[";
    for (const RunReport& item : list) {
        // Past the opening bracket there is already an item, as even an empty report adds "{}".
        if (json.size() > 1) json += ",";
        json += item.to_json();
    }
    put(key, json + "]");
}

void RunReport::set(std::string_view key, long long value) {
    put(key, std::to_string(value));
}

void RunReport::set(std::string_view key, double value) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value)) {
        put(key, "null");
        return;
    }
    char buf[64];
    // Six significant digits: 1234567.0 is stored as 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", value);
    put(key, buf);
}

void RunReport::set(std::string_view key, bool value) {
    put(key, value ? "true" : "false");
}

void RunReport::set(std::string_view key, std::string_view value) {
    put(key, json_quote(value));
}

void RunReport::merge(const RunReport& other) {
    // The values are JSON already and must not be quoted again. For keys in both reports, the
    // other's value wins.
    for (const auto& [k, v] : other.entries_) put(k, v);
}

std::string RunReport::to_json() const {
    std::string out = "{";
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i) out += ",";
        out += json_quote(entries_[i].first) + ":" + entries_[i].second;
    }
    return out + "}";
}

std::string RunReport::raw(std::string_view key) const {
    for (const auto& [k, v] : entries_) {
        if (k == key) return v;
    }
    // Empty means no such key, since even an empty string is stored as two quotes.
    return {};
}

}  // namespace engine
