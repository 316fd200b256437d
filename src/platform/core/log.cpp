/*
 * Sends each message to the live captures, to the log file if one is open, and to stderr, each
 * with its own level threshold. All of them hang off one shared state, where captures and the file
 * enter themselves on construction and leave on destruction. That state holds plain pointers and
 * owns none of them.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

struct LogState {
    LogLevel print_level = LogLevel::Info;
    std::vector<LogCapture*> captures;
    LogFile* file = nullptr;
};

// KRAVOK_LOG_LEVEL=debug|info|warning|error sets the printed level of any
// program of the game (the game, tests, tools), e.g. to see every commit of
// the preferences store.
LogLevel level_from_environment() {
    const char* wanted = std::getenv("KRAVOK_LOG_LEVEL");
    if (!wanted) return LogLevel::Info;
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        // The match is exact, so "Debug" or an unknown word falls through to Info.
        if (std::string_view(wanted) == to_string(level)) return level;
    }
    return LogLevel::Info;
}

LogState& state() {
    // Built on first use, so logging from another static's constructor works; the environment is
    // therefore read once.
    static LogState s{level_from_environment(), {}, nullptr};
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
    // Captures receive every level, including Debug lines that are not printed.
    for (LogCapture* c : s.captures) c->records_.push_back({level, std::string(text)});
    if (s.file && level >= LogLevel::Info) s.file->write(level, text);
    if (level >= s.print_level) {
        // A string_view need not end in a null, so the length is passed explicitly.
        std::fprintf(stderr, "[%s] %.*s\n", to_string(level), static_cast<int>(text.size()),
                     text.data());
    }
}

// Repeats the three conditions of log(), so that a caller can skip building text nobody would
// receive; change both together.
bool log_enabled(LogLevel level) {
    const LogState& s = state();
    return level >= s.print_level || !s.captures.empty() || (s.file && level >= LogLevel::Info);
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

LogFile::LogFile(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    namespace fs = std::filesystem;
    // With an error code the filesystem calls report failure without throwing; whether the log
    // works is decided by fopen below.
    std::error_code ec;
    fs::create_directories(folder, ec);
    path_ = folder / kName;
    // The previous run's log makes way; the one before it is dropped.
    if (fs::exists(path_, ec)) fs::rename(path_, folder / kPreviousName, ec);
    file_ = std::fopen(path_.c_str(), "w");
    if (!file_) {
        log_warning("log: cannot write " + path_.string() +
                    "; this run's log goes to the terminal only");
        return;
    }
    char started[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    if (gmtime_r(&now, &utc)) std::strftime(started, sizeof started, "%Y-%m-%d %H:%M:%S", &utc);
    written_ = std::fprintf(file_, "kravok log, started %s UTC\n", started);
    std::fflush(file_);
    // Registered last, because write() uses the file without testing it. The warning above
    // therefore cannot reach this object.
    state().file = this;
}

LogFile::~LogFile() {
    // A later LogFile may have taken the place, and must keep it. Clearing the pointer before
    // closing keeps log() from writing to a closed file.
    if (state().file == this) state().file = nullptr;
    if (file_) std::fclose(file_);
}

void LogFile::write(LogLevel level, std::string_view text) {
    // The line that crosses the limit is still written whole, followed by one notice; after that
    // this test drops everything.
    if (written_ > kMaxBytes) return;
    const int n = std::fprintf(file_, "[%s] %.*s\n", to_string(level),
                               static_cast<int>(text.size()), text.data());
    // A failed fprintf returns a negative number, which must not lower the count.
    written_ += std::max(n, 0);
    if (written_ > kMaxBytes)
        std::fprintf(file_, "[warning] log: the file is full; the rest is on the terminal only\n");
    // Each line reaches the disk at once: the log is read after a crash.
    std::fflush(file_);
}

// Counts records that contain the fragment, not occurrences: two hits in one record count once,
// and an empty fragment matches every record.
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
