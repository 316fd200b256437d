// Any bytes found where the preferences file should be either open as a
// store or are moved aside for a fresh one; the store works either way.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/core/log.h"
#include "platform/prefs/preferences_store.h"

namespace {

// One folder for the whole run, gone when the run ends: fuzz.sh keeps it
// in memory (/dev/shm), where leftovers would pile up run after run.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kravok-fuzz-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        if (!made) std::abort();  // no scratch space: nothing can be tried
        path_ = made;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

const std::filesystem::path& scratch_folder() {
    static const ScratchFolder folder;
    return folder.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    engine::set_log_print_level(engine::LogLevel::Error);
    const std::filesystem::path& folder = scratch_folder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / std::string(engine::PreferencesStore::kFileName),
                          std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }
    {
        engine::PreferencesStore store(engine::PreferencesOptions{folder});
        (void)store.get_int("total_coins");
        (void)store.get_string("which_country");
        store.set_int("total_coins", 10);
        if (store.persistent() && store.get_int("total_coins") != 10) std::abort();
    }
    engine::PreferencesStore again(engine::PreferencesOptions{folder});
    if (again.persistent() && again.get_int("total_coins") != 10) std::abort();
    return 0;
}
