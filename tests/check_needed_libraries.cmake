# Fails when the program needs, when it is loaded, a shared library whose name starts with one of
# the given prefixes, as its dynamic section lists them (readelf -d, NEEDED). What a program opens
# itself later (CHOLMOD, by the solver of a large frame) is not listed there.
#   cmake -DREADELF=<readelf> -DPROGRAM=<file> -DFORBIDDEN=<prefix;...>
#         -P check_needed_libraries.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${READELF} -d ${PROGRAM} OUTPUT_VARIABLE dynamic ERROR_VARIABLE error
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${READELF} cannot read ${PROGRAM}: ${error}")
endif()
# " 0x0000000000000001 (NEEDED)  Shared library: [libQt6Core.so.6]"
string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]*\\]" entries "${dynamic}")
set(needed)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[([^]]*)\\]" "\\1" library "${entry}")
    list(APPEND needed ${library})
endforeach()
if(NOT needed)
    message(FATAL_ERROR "${PROGRAM} lists no library it needs: not a dynamic program?")
endif()

set(offenders)
foreach(library IN LISTS needed)
    foreach(prefix IN LISTS FORBIDDEN)
        string(FIND "${library}" "${prefix}" at)
        if(at EQUAL 0)
            list(APPEND offenders ${library})
        endif()
    endforeach()
endforeach()
if(offenders)
    string(REPLACE ";" ", " offenders "${offenders}")
    message(FATAL_ERROR "${PROGRAM} needs ${offenders}")
endif()
string(REPLACE ";" ", " needed "${needed}")
message(STATUS "${PROGRAM} needs only ${needed}")
