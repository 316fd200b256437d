#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

struct LogState {
    LogLevel print_level = LogLevel::Info;
    std::vector<LogCapture*> captures;
};

// KRAVOK_LOG_LEVEL=debug|info|warning|error sets the printed level of any
// program of the game (the game, tests, tools), e.g. to see every commit of
// the preferences store.
LogLevel level_from_environment() {
    const char* wanted = std::getenv("KRAVOK_LOG_LEVEL");
    if (!wanted) return LogLevel::Info;
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (std::string_view(wanted) == to_string(level)) return level;
    }
    return LogLevel::Info;
}

LogState& state() {
    static LogState s{level_from_environment(), {}};
    return s;
}

}  // namespace

const char* to_string(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void log(LogLevel level, std::string_view text) {
    LogState& s = state();
    for (LogCapture* c : s.captures) c->records_.push_back({level, std::string(text)});
    if (level >= s.print_level) {
        std::fprintf(stderr, "[%s] %.*s\n", to_string(level), static_cast<int>(text.size()),
                     text.data());
    }
}

bool log_enabled(LogLevel level) {
    const LogState& s = state();
    return level >= s.print_level || !s.captures.empty();
}

void set_log_print_level(LogLevel level) {
    state().print_level = level;
}

LogCapture::LogCapture() {
    state().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& v = state().captures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

int LogCapture::count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(
        records_.begin(), records_.end(),
        [&](const LogRecord& r) { return r.text.find(fragment) != std::string::npos; }));
}

int LogCapture::count(LogLevel level, std::string_view fragment) const {
    return static_cast<int>(
        std::count_if(records_.begin(), records_.end(), [&](const LogRecord& r) {
            return r.level == level && r.text.find(fragment) != std::string::npos;
        }));
}

}  // namespace engine
