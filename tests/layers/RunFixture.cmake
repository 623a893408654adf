# cmake -P RunFixture.cmake: configures and builds the layers fixture afresh
# and says which step failed, with that step's output, for the tests' regular
# expressions. -D: FIXTURE_SOURCE, FIXTURE_BINARY, FIXTURE_GENERATOR,
# FIXTURE_CXX, and FIXTURE_OPTIONS, the case's -D options separated by commas.
file(REMOVE_RECURSE ${FIXTURE_BINARY})
string(REPLACE "," ";" options "${FIXTURE_OPTIONS}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${FIXTURE_SOURCE} -B ${FIXTURE_BINARY} -G ${FIXTURE_GENERATOR}
            -DCMAKE_CXX_COMPILER=${FIXTURE_CXX} ${options}
    RESULT_VARIABLE failed
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(failed)
    message("layers fixture: configure failed:\n${output}")
    message(FATAL_ERROR "layers fixture: configure failed")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${FIXTURE_BINARY}
    RESULT_VARIABLE failed
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(failed)
    message("layers fixture: build failed:\n${output}")
    message(FATAL_ERROR "layers fixture: build failed")
endif()
message("layers fixture: configured and built")
