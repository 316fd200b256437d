# Writes a C++ source that holds the shipped data files, byte for byte, so
# the program carries its own copy of every designer's file as the
# fallback for a missing or broken one in the asset folder.
#   cmake -DOUT=<file.cpp> -DROOT=<assets folder> -DFILES=<file|file|...> -P embed_data_files.cmake
string(REPLACE "|" ";" FILES "${FILES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(file IN LISTS FILES)
    file(RELATIVE_PATH name "${ROOT}" "${file}")
    file(READ "${file}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    # An empty file still needs one byte for a valid array.
    if(size EQUAL 0)
        set(bytes "0x00,")
    endif()
    string(APPEND arrays "const unsigned char kravok_builtin_data_${index}[] = {${bytes}};\n")
    string(APPEND entries "    {\"${name}\", {reinterpret_cast<const char*>(kravok_builtin_data_${index}), ${size}}},\n")
    math(EXPR index "${index} + 1")
endforeach()
set(source "// Generated from the asset folder by cmake/embed_data_files.cmake; do not edit.
#include \"platform/core/tunables.h\"

namespace engine {
namespace {
${arrays}
const BuiltinDataFile kravok_builtin_data_files[] = {
${entries}};
}  // namespace

std::span<const BuiltinDataFile> builtin_data_files() {
    return kravok_builtin_data_files;
}

}  // namespace engine
")
# Rewritten only when it changes, so an untouched asset rebuilds nothing.
file(WRITE "${OUT}.tmp" "${source}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
