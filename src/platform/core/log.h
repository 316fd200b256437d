#pragma once
// The device log. Lines go to standard error and, while a LogFile is open,
// to the log file a player attaches to a bug report; a test can capture
// them to assert on what the game wrote.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string text;
};

void log(LogLevel level, std::string_view text);
inline void log_debug(std::string_view text) {
    log(LogLevel::Debug, text);
}
inline void log_info(std::string_view text) {
    log(LogLevel::Info, text);
}
inline void log_warning(std::string_view text) {
    log(LogLevel::Warning, text);
}
inline void log_error(std::string_view text) {
    log(LogLevel::Error, text);
}

// Lines below this level are not printed (they still reach captures). The
// level starts as KRAVOK_LOG_LEVEL says (debug, info, warning, error), else info.
void set_log_print_level(LogLevel level);
// Whether a line of `level` goes anywhere: worth building a costly one.
bool log_enabled(LogLevel level);

// While alive, every record is also kept here. Captures nest; each sees all
// records written during its life.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogRecord>& records() const { return records_; }
    // Number of records whose text contains `fragment` (at `level`, when given).
    int count(std::string_view fragment) const;
    int count(LogLevel level, std::string_view fragment) const;
    bool contains(std::string_view fragment) const { return count(fragment) > 0; }
    void clear() { records_.clear(); }

  private:
    friend void log(LogLevel, std::string_view);
    std::vector<LogRecord> records_;
};

const char* to_string(LogLevel level);

// kravok.log in a folder (the data folder): every line of this run from
// info up, whatever the terminal shows. Opening it moves the last run's log
// to kravok.previous.log, so the two latest runs are kept and no more. A
// folder that cannot take the file costs one warning; the log then goes to
// the terminal only. One file is open at a time; the newest wins.
class LogFile {
  public:
    static constexpr const char* kName = "kravok.log";
    static constexpr const char* kPreviousName = "kravok.previous.log";
    // Past this a run writes no more to its file, so a runaway loop of
    // warnings cannot fill the player's disk.
    static constexpr long kMaxBytes = 8L << 20;

    explicit LogFile(const std::filesystem::path& folder);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool is_open() const { return file_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }

  private:
    friend void log(LogLevel, std::string_view);
    void write(LogLevel level, std::string_view text);

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    long written_ = 0;
};

}  // namespace engine
