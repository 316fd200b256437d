# Three runs of the game in one data folder: kravok.log holds the third,
# kravok.previous.log the second, and the first is gone.
#   cmake -DGAME=<kravok> -DDATA=<folder> -P log_file_runs.cmake
file(REMOVE_RECURSE ${DATA})
foreach(seed 1 2 3)
    execute_process(COMMAND ${GAME} --headless --offline --frames 5 --seed ${seed}
                            --data-dir ${DATA} --config-dir ${DATA}/config
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "run with seed ${seed} failed: ${result}")
    endif()
endforeach()
file(READ ${DATA}/kravok.log latest)
file(READ ${DATA}/kravok.previous.log previous)
file(GLOB logs ${DATA}/*.log)
list(LENGTH logs log_count)
if(NOT latest MATCHES "seed 3\n" OR latest MATCHES "seed [12]\n")
    message(FATAL_ERROR "kravok.log is not the third run's:\n${latest}")
endif()
if(NOT previous MATCHES "seed 2\n" OR previous MATCHES "seed [13]\n")
    message(FATAL_ERROR "kravok.previous.log is not the second run's:\n${previous}")
endif()
if(NOT latest MATCHES "assets from " OR NOT log_count EQUAL 2)
    message(FATAL_ERROR "expected two logs naming the folders, found ${logs}")
endif()
message(STATUS "the last two runs' logs are kept")
