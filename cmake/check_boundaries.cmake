# The engine boundary, checked on every test run:
#   cmake -DROOT=<repository> -P cmake/check_boundaries.cmake
#
# 1. Only the engine layer includes the third-party libraries (SDL and its
#    add-ons, Bullet, SQLite, curl, nlohmann-json). The game reaches them
#    through the engine's own headers.
# 2. Headers in a folder named `internal` under src/platform (the backends:
#    Bullet's bridge, the SQLite database, the painter and text cache, the
#    SDL key table, the mixer backend, the SDL owners) are the platform's
#    own business: the game may not include them.
# 3. Only the engine layer branches on the system it is built for
#    (`#if defined(__ANDROID__)` and the like): the game is the same code
#    on every system, and the platform answers what differs.
#
# The engine layer is src/platform, its tests under tests/platform, and the
# benchmarks and fuzz targets of its areas: bench/<area> and fuzz/<area>
# where src/platform/<area> exists. Everything else is game code.
#
# Prints one line per offending include and fails when there is any.

if(NOT ROOT)
    message(FATAL_ERROR "check_boundaries: pass -DROOT=<repository>")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(third_party_pattern
    "^(SDL[^/]*|SDL2/.*|bullet/.*|btBullet.*|Bullet(Collision|Dynamics|SoftBody)/.*|LinearMath/.*|sqlite3.*|curl/.*|nlohmann/.*)$")
set(private_pattern "^platform/(.+/)?internal/")
set(system_branch_pattern "^[ \t]*#[ \t]*(if|ifdef|ifndef|elif).*(__ANDROID__|__linux__|_WIN32|__APPLE__)")

file(GLOB platform_areas LIST_DIRECTORIES true RELATIVE "${ROOT}/src/platform" "${ROOT}/src/platform/*")

function(is_engine_side relative out)
    set(engine FALSE)
    if(relative MATCHES "^(src|tests)/platform/")
        set(engine TRUE)
    elseif(relative MATCHES "^(bench|fuzz)/([^/]+)/")
        list(FIND platform_areas "${CMAKE_MATCH_2}" area)
        if(NOT area EQUAL -1)
            set(engine TRUE)
        endif()
    endif()
    set(${out} ${engine} PARENT_SCOPE)
endfunction()

set(violations 0)
foreach(top src tests bench fuzz)
    file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.hpp"
         "${ROOT}/${top}/*.cpp" "${ROOT}/${top}/*.cc")
    foreach(relative ${sources})
        is_engine_side("${relative}" engine)
        if(engine)
            continue()
        endif()
        file(STRINGS "${ROOT}/${relative}" branches REGEX "${system_branch_pattern}")
        foreach(line ${branches})
            string(STRIP "${line}" line)
            message("boundary: ${relative} branches on the system (${line}): only src/platform may")
            math(EXPR violations "${violations} + 1")
        endforeach()
        file(STRINGS "${ROOT}/${relative}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line ${includes})
            if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
                continue()
            endif()
            set(name "${CMAKE_MATCH_1}")
            if(name MATCHES "${third_party_pattern}")
                message("boundary: ${relative} includes ${name}: only src/platform may include "
                        "SDL, Bullet, SQLite, curl or JSON headers")
                math(EXPR violations "${violations} + 1")
            elseif(name MATCHES "${private_pattern}")
                message("boundary: ${relative} includes ${name}: a header private to the platform "
                        "(use its public headers)")
                math(EXPR violations "${violations} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations GREATER 0)
    message(FATAL_ERROR "boundary: ${violations} include(s) or system branch(es) cross the engine boundary")
endif()
message("boundary: no include or system branch crosses the engine boundary")
