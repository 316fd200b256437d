if(KRAVOK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# A fuzz build instruments every library of the project, not just the fuzz
# targets: coverage for the fuzzer to steer by (fuzzer-no-link), and the
# address and undefined-behaviour sanitizers so a fault deep in a reader is
# a finding, not a silent wrong value. The targets add the fuzzer's main.
if(KRAVOK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "KRAVOK_FUZZ needs clang: CC=clang CXX=clang++ cmake ...")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
