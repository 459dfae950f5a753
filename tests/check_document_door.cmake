# Fails when code outside document/ assigns one of the document's stage flags or its drawing
# origin: the views, dialogs and programs change the document only through its operations,
# which keep its rules (a change of the model drops every stale result) in one place.
cmake_minimum_required(VERSION 3.25)

set(fields m_bGeometryLocked m_bLoadsComplete m_bSameMaterial m_bShowJointLabels
           m_bJointsPending m_bJointsVerified m_bPropertiesDefined m_bSupportsDefined
           m_bLoadsDefined m_bPointsComplete m_bSolved m_bSFDShown m_bBMDShown
           m_bSupportsNotDrawn m_ptOrigin)
list(JOIN fields "|" alternatives)
set(assignment "(\\.|->)(${alternatives})[ \t]*=[^=]")

set(offenders)
foreach(dir IN ITEMS platform math model analysis definition results cli app qt)
    file(GLOB_RECURSE files ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
    foreach(f IN LISTS files)
        file(STRINGS ${f} lines REGEX "${assignment}")
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            list(APPEND offenders "${f}: ${line}")
        endforeach()
    endforeach()
endforeach()
if(offenders)
    string(REPLACE ";" "\n" report "${offenders}")
    message(FATAL_ERROR "The document changed outside its operations:\n${report}")
endif()
message(STATUS "the document changes only through its operations")
