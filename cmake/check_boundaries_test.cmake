# Shows that the boundary check catches what it should and passes the rest:
#   cmake -DCHECK=<check_boundaries.cmake> -DWORK=<scratch folder> -P this file
# It lays out a small tree with allowed and forbidden includes, runs the
# check on it and compares the offenders it names with the expected list.

if(NOT CHECK OR NOT WORK)
    message(FATAL_ERROR "pass -DCHECK=<check script> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")

function(put relative text)
    file(WRITE "${WORK}/${relative}" "${text}\n")
endfunction()

# Allowed: the engine layer, its tests and its areas' fuzz and bench
# programs include what they like; game code includes the public headers.
put(src/platform/render/display.cpp "#include <SDL.h>\n#include \"platform/render/internal/painter.h\"")
put(src/platform/render/internal/painter.h "#pragma once")
put(src/platform/physics/internal/bridge.h "#include <btBulletDynamicsCommon.h>")
put(tests/platform/render/picture_test.cpp "#include <SDL_image.h>\n#include \"platform/render/internal/painter.h\"")
put(fuzz/render/picture_fuzz.cpp "#include <SDL.h>")
put(bench/physics/physics_bench.cpp "#include \"platform/physics/internal/bridge.h\"")
put(src/platform/input/device_kind.h "#if defined(__ANDROID__)\n#endif")
put(src/combat/fine.cpp "#include <vector>\n#include \"platform/render/display.h\"\n#include \"combat/internal/own.h\"\n// #include <SDL.h> in a comment is no include")

# Forbidden, one each.
put(src/combat/sdl.cpp "#include <SDL.h>")
put(src/content/mixer.h "  #  include <SDL_mixer.h>")
put(src/ads/curl.cpp "#include <curl/curl.h>")
put(src/progress/store.cpp "#include \"sqlite3.h\"")
put(tests/combat/json_test.cpp "#include <nlohmann/json.hpp>")
put(bench/combat/bullet_bench.cpp "#include <LinearMath/btVector3.h>")
put(fuzz/combat/painter_fuzz.cpp "#include \"platform/render/internal/painter.h\"")
put(src/app/owners.cpp "#include \"platform/internal/sdl_owned.h\"")
put(src/combat/input/phone.h "#pragma once\n#if defined(__ANDROID__)\n#endif\n// __ANDROID__ in a comment is no branch")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with forbidden includes:\n${all}")
endif()

string(REGEX MATCHALL "boundary: [^ ]+ includes" named "${all}")
list(TRANSFORM named REPLACE "boundary: ([^ ]+) includes" "\\1")
list(SORT named)
set(expected
    bench/combat/bullet_bench.cpp fuzz/combat/painter_fuzz.cpp src/ads/curl.cpp
    src/app/owners.cpp src/combat/sdl.cpp src/content/mixer.h src/progress/store.cpp
    tests/combat/json_test.cpp)
if(NOT named STREQUAL expected)
    message(FATAL_ERROR "the check named\n  ${named}\ninstead of\n  ${expected}\n${all}")
endif()
string(REGEX MATCHALL "boundary: [^ ]+ branches on the system" branching "${all}")
if(NOT branching STREQUAL "boundary: src/combat/input/phone.h branches on the system")
    message(FATAL_ERROR "the check named the system branches\n  ${branching}\n${all}")
endif()
message("the boundary check names exactly the forbidden includes")
