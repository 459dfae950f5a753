# Fails when the file LIST names a target: the shared and module libraries the project builds,
# written when it was configured.
#   cmake -DLIST=<file> -P check_no_shared_library.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT EXISTS ${LIST})
    message(FATAL_ERROR "${LIST} is missing: configure the project again")
endif()
file(READ ${LIST} shared)
if(shared)
    string(REPLACE ";" ", " shared "${shared}")
    message(FATAL_ERROR "The build makes shared libraries: ${shared}")
endif()
message(STATUS "the build makes no shared library")
