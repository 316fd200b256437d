#pragma once
// The folder of a file a run writes (--screenshot, --record-input), made
// before the run starts so that a long run never fails at its end for want
// of one. A missing folder is made only below the nearest folder that
// exists, and never right in the file system's root: a typo such as
// "/shots/a.png" is refused, not turned into a folder at /.

#include <filesystem>
#include <string>

namespace app {

// Empty when the folder of `file` is there or was made; otherwise one line
// saying why not, naming `flag`.
std::string make_output_folder(const std::filesystem::path& file, const char* flag);

}  // namespace app
