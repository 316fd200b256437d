# kravok_library(NAME DIR <folder> [RECURSE] LINKS <public targets...> PRIVATE_LINKS <...>)
# One folder, one static library: its sources are the .cpp files in the folder
# (with RECURSE, in its sub-folders too) unless SOURCES lists them; its include
# root is src/.
function(kravok_library name)
    cmake_parse_arguments(ARG "RECURSE" "DIR" "LINKS;PRIVATE_LINKS;SOURCES" ${ARGN})
    if(ARG_SOURCES)
        set(sources ${ARG_SOURCES})
    elseif(ARG_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS} kravok_warnings)
endfunction()

# kravok_test(NAME DIR <folder> LINKS <targets...>)
# One test binary per library, its sources the .cpp files of the mirrored folder
# (recursive), registered with CTest test by test.
function(kravok_test name)
    cmake_parse_arguments(ARG "" "DIR" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} kravok_test_support GTest::gtest GTest::gtest_main kravok_warnings)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "KRAVOK_ASSETS=${PROJECT_SOURCE_DIR}/assets;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# kravok_game_run(NAME ARGS <flags...> [DATA_DIR <folder>] [ASSETS <folder>] PROPERTIES <...>)
# The program itself run as a test, the way scripts run it. Every such run is
# offline, and its downloads would go to a closed port on this machine, so a
# test never reaches out to the network; its saved progress and settings live
# in folders of the build (DATA_DIR, if given, for the data), never the
# player's; assets come from the source tree (ASSETS names KRAVOK_ASSETS
# otherwise); no display or sound device is needed.
function(kravok_game_run name)
    cmake_parse_arguments(ARG "" "DATA_DIR;ASSETS" "ARGS;PROPERTIES" ${ARGN})
    if(NOT ARG_DATA_DIR)
        set(ARG_DATA_DIR ${CMAKE_CURRENT_BINARY_DIR}/${name}-data)
    endif()
    if(NOT ARG_ASSETS)
        set(ARG_ASSETS ${PROJECT_SOURCE_DIR}/assets)
    endif()
    add_test(NAME ${name}
             COMMAND kravok ${ARG_ARGS} --offline --promo-root http://127.0.0.1:9/ --geo-url http://127.0.0.1:9/geo
                     --data-dir ${ARG_DATA_DIR} --config-dir ${CMAKE_CURRENT_BINARY_DIR}/${name}-config)
    set_tests_properties(${name} PROPERTIES ${ARG_PROPERTIES}
        ENVIRONMENT "KRAVOK_ASSETS=${ARG_ASSETS};SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
