# Fails when one of the given binaries (the programs and the libraries they link) holds a class
# of the test support: the recording doubles and the frame builder are for tests, benchmarks,
# fuzzing and the examples' generator, never for what is shipped.
#   cmake -DNM=<nm> -P check_no_test_support.cmake -- BINARY...
cmake_minimum_required(VERSION 3.25)

# CTestProblemAccess is the document's friend for test fixtures: a program that defined it for
# itself would reach past the document's operations.
set(classes CRecordingDC CRecordingDialogHost CRecordingGraph CRecordingGrid CRecordingPrinter
            CRecordingViewHost CScriptedDialogRunner CRecordingMessageSink CFrameBuilder
            CTestProblemAccess)
string(REPLACE ";" "|" alternatives "${classes}")
# A whole class name inside a demangled symbol: "CRecordingDC::TextOut", "vtable for CFrameBuilder".
set(whole_name "[^A-Za-z0-9_](${alternatives})[^A-Za-z0-9_]")

set(binaries)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(after_dashes)
        list(APPEND binaries "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(after_dashes TRUE)
    endif()
endforeach()
if(NOT binaries)
    message(FATAL_ERROR "no binaries to check")
endif()

set(report "")
foreach(binary IN LISTS binaries)
    execute_process(COMMAND ${NM} -C ${binary} OUTPUT_VARIABLE symbols ERROR_VARIABLE error
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${NM} cannot read ${binary}: ${error}")
    endif()
    # nm prints megabytes for a debug build: a plain search for the names comes first, the
    # regular expression only where one of them turns up.
    set(suspect FALSE)
    set(hit "")
    foreach(name IN LISTS classes)
        string(FIND "${symbols}" "${name}" at)
        if(at GREATER_EQUAL 0)
            set(suspect TRUE)
        endif()
    endforeach()
    if(suspect)
        string(REGEX MATCH "${whole_name}" hit "${symbols}")
    endif()
    if(suspect AND hit)
        # Report the whole line of nm's output that names the class.
        string(FIND "${symbols}" "${hit}" at)
        string(SUBSTRING "${symbols}" 0 ${at} before)
        string(FIND "${before}" "\n" line_start REVERSE)
        math(EXPR line_start "${line_start} + 1")
        string(SUBSTRING "${symbols}" ${line_start} -1 rest)
        string(REGEX MATCH "^[^\n]*" symbol "${rest}")
        string(APPEND report "${binary}: ${symbol}\n")
    endif()
endforeach()
if(report)
    # NOTICE prints the lines as they are, so each binary's symbol stays on one line.
    message(NOTICE "Test support in shipped binaries:\n${report}")
    message(FATAL_ERROR "the programs must not hold the test support")
endif()
list(LENGTH binaries count)
message(STATUS "no test support in ${count} binaries")
