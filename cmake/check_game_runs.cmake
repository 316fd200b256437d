# Every test that runs the game goes through kravok_game_run (cmake/kravok.cmake),
# which makes the run offline and gives it folders of the build; an add_test
# that starts the game itself would reach the network and the player's
# folders. Checked on every test run:
#   cmake -DROOT=<repository> -P cmake/check_game_runs.cmake
# Scripts that start the game themselves (--game/-DGAME=$<TARGET_FILE:kravok>)
# pass --offline and their own folders in their own code.

if(NOT ROOT)
    message(FATAL_ERROR "check_game_runs: pass -DROOT=<repository>")
endif()
file(GLOB_RECURSE lists RELATIVE "${ROOT}" "${ROOT}/tests/CMakeLists.txt" "${ROOT}/tests/*/CMakeLists.txt"
     "${ROOT}/packaging/CMakeLists.txt")
set(offenders 0)
foreach(list ${lists})
    file(STRINGS "${ROOT}/${list}" lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "COMMAND[ \t]+kravok([ \t]|$)")
            message("${list}: the game started without kravok_game_run: ${line}")
            math(EXPR offenders "${offenders} + 1")
        endif()
    endforeach()
endforeach()
if(offenders GREATER 0)
    message(FATAL_ERROR "${offenders} test run(s) of the game outside kravok_game_run")
endif()
