# Builds one door probe and checks the compiler's answer:
#   cmake -DBUILD_DIR=<build tree> -DTARGET=<object library> -DSOURCE=<its file> -DLINE=<n>
#         -DREASON=<regular expression> -P check_door_probe.cmake
# LINE 0: the build must succeed. Otherwise it must fail with an error at SOURCE:LINE whose
# message matches REASON.
cmake_minimum_required(VERSION 3.25)

# The compiler's messages in plain English and plain quotes, whatever the locale.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
                        ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(LINE EQUAL 0)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${SOURCE} must build:\n${output}")
    endif()
    message(STATUS "${SOURCE} builds")
    return()
endif()
if(result EQUAL 0)
    message(FATAL_ERROR "the write at ${SOURCE}:${LINE} was built: the door is open")
endif()
get_filename_component(file ${SOURCE} NAME)
string(REGEX MATCH "${file}:${LINE}:[0-9]+: error: [^\n]*" error "${output}")
if(NOT error)
    message(FATAL_ERROR "no error at ${file}:${LINE}; the build failed otherwise:\n${output}")
endif()
if(NOT error MATCHES "${REASON}")
    message(FATAL_ERROR "the error at ${file}:${LINE} is not the expected one (${REASON}):\n"
                        "${error}")
endif()
message(STATUS "refused: ${error}")
