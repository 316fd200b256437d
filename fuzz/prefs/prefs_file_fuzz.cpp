// Any bytes found where the preferences file should be either open as a
// store or are moved aside for a fresh one; the store works either way.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/prefs/preferences_store.h"

namespace {

std::filesystem::path scratch_folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kravok-fuzz-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    engine::set_log_print_level(engine::LogLevel::Error);
    const std::filesystem::path folder = scratch_folder();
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
