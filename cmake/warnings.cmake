# Every target of ours compiles warning-free with these.
add_library(kravok_warnings INTERFACE)
target_compile_options(kravok_warnings INTERFACE -Wall -Wextra)
