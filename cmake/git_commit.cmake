# Writes OUT as a header defining KRAVOK_GIT_COMMIT, the short commit of the
# source tree (empty outside git), touching it only when the commit changed,
# so a new commit rebuilds one file.  cmake -DSOURCE=<dir> -DOUT=<file> -P git_commit.cmake
find_package(Git QUIET)
set(commit "")
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short HEAD WORKING_DIRECTORY ${SOURCE}
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(text "#pragma once\n#define KRAVOK_GIT_COMMIT \"${commit}\"\n")
if(EXISTS ${OUT})
    file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
    file(WRITE ${OUT} "${text}")
endif()
