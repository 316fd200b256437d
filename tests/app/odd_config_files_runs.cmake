# The player's own pad mappings file is read like any file from outside: a
# pipe nobody writes to, or a link to /dev/zero, in its place is passed over
# with a log line and the game starts and ends as usual.
#   cmake -DGAME=<kravok> -DWORK=<folder> -P odd_config_files_runs.cmake
foreach(kind fifo zero)
    set(config ${WORK}/${kind}/config)
    file(REMOVE_RECURSE ${WORK}/${kind})
    file(MAKE_DIRECTORY ${config})
    if(kind STREQUAL fifo)
        execute_process(COMMAND mkfifo ${config}/pad_mappings.txt RESULT_VARIABLE made)
    else()
        file(CREATE_LINK /dev/zero ${config}/pad_mappings.txt SYMBOLIC RESULT made)
    endif()
    if(NOT made EQUAL 0)
        message(FATAL_ERROR "cannot make the ${kind} pad_mappings.txt: ${made}")
    endif()
    execute_process(COMMAND ${GAME} --headless --offline --frames 5
                            --data-dir ${WORK}/${kind}/data --config-dir ${config}
                    TIMEOUT 60 RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE log)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the run with a ${kind} pad_mappings.txt ended with ${result}:\n${log}")
    endif()
    if(NOT log MATCHES "pad_mappings.txt'?: it is not a regular file[^\n]*; it is passed over")
        message(FATAL_ERROR "the ${kind} pad_mappings.txt was not reported:\n${log}")
    endif()
endforeach()
message(STATUS "odd pad mapping files are passed over")
