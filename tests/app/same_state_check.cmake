# Plays the game twice and requires both runs to end in the same state_hash:
#   MODE=seed    two autoplay runs with one seed, each from a new data folder;
#   MODE=replay  an autoplay run recorded with --record-input, then the
#                recording replayed through --input-script.
# cmake -DGAME=<kravok> -DWORK=<folder> -DMODE=seed|replay -DFRAMES=N -P same_state_check.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(common --headless --offline --frames ${FRAMES} --config-dir ${WORK}/config
    --promo-root http://127.0.0.1:9/ --geo-url http://127.0.0.1:9/geo)

function(play name out)
    execute_process(COMMAND ${GAME} ${common} --data-dir ${WORK}/${name} ${ARGN}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "run '${name}' exited with ${rc}:\n${errors}")
    endif()
    string(REGEX MATCH "\"state_hash\":\"([0-9a-f]+)\"" found "${output}")
    if(NOT found)
        message(FATAL_ERROR "run '${name}' printed no state_hash:\n${output}")
    endif()
    message(STATUS "${name}: ${CMAKE_MATCH_1}")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "seed")
    play(first a --autoplay --seed 11)
    play(second b --autoplay --seed 11)
elseif(MODE STREQUAL "replay")
    play(first a --autoplay --seed 11 --record-input ${WORK}/recording.input)
    play(second b --input-script ${WORK}/recording.input)
else()
    message(FATAL_ERROR "MODE must be seed or replay")
endif()
if(NOT a STREQUAL b)
    message(FATAL_ERROR "the two runs ended in different states: ${a} and ${b}")
endif()
