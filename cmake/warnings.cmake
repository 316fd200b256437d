# Every target of ours compiles warning-free with these; the test command
# turns them into errors (KRAVOK_WERROR), so a warning cannot land.
option(KRAVOK_WERROR "Treat warnings as errors" OFF)
add_library(kravok_warnings INTERFACE)
target_compile_options(kravok_warnings INTERFACE
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough -Wpedantic
    $<$<BOOL:${KRAVOK_WERROR}>:-Werror>)
