#pragma once
// The device log. Lines go to standard error; a test can capture them to
// assert on what the game wrote.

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

}  // namespace engine
