/*
 * Opens a file, checks through the open descriptor that it is regular and within the cap, then
 * reads it whole into a string. Because type and size come from the descriptor and not the path,
 * they describe the very file being read, even if the path is replaced meanwhile. Failures return
 * through one lambda that fills in the reason, and the descriptor's owner closes it on each way
 * out.
 */
#include "platform/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Uses the largest unit that divides evenly, so the cap is stated exactly: 2048 gives "2 KiB",
// 1536 gives "1536 bytes".
std::string size_text(std::size_t bytes) {
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
    if (bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + " bytes";
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::optional<std::string> read_regular_file(const std::filesystem::path& path,
                                             std::size_t max_bytes, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // Non-blocking, so that opening a FIFO nobody writes to returns at once;
    // the type check below then refuses it.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return fail(std::strerror(errno));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return fail(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return fail("it is a directory");
    if (!S_ISREG(info.st_mode))
        return fail("it is not a regular file (a pipe, a device or a socket)");
    const std::string too_large = "it is larger than " + size_text(max_bytes);
    if (static_cast<std::uintmax_t>(info.st_size) > max_bytes) return fail(too_large);

    std::string text;
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // Read on past the size the file had: it may be growing.
    while (true) {
        // A read into zero bytes of room would return 0 and pass for the end of the file, so a
        // full buffer grows first.
        if (got == text.size()) {
            if (text.size() > max_bytes) return fail(too_large);
            // Stops one byte past the cap, since that extra byte reveals an oversized file: with a
            // cap of 10000, 6000 grows to 10001.
            text.resize(std::min(max_bytes + 1, std::max<std::size_t>(text.size() * 2, 4096)));
        }
        ssize_t n = ::read(file.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > max_bytes) return fail(too_large);
    text.resize(got);
    return text;
}

}  // namespace engine
