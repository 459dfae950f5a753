# Fails when a production source includes a folder that is not below its own layer (upward or
# sideways), or climbs out of its folder with "..". The layers, lowest first:
#   platform, math  <-  model  <-  analysis  <-  document  <-  output  <-  results, cli;
#   document  <-  definition;  definition, results  <-  app  <-  qt;  results  <-  report  <-  qt.
#   res (resource identifiers, the version) is below definition, results, cli, app and qt.
# output holds the results as every output shows them (records, the number format, the tables,
# CSV and JSON), so that whatever shows a result stands on it.
# Each folder may include itself and the folders listed for it, which makes the folder graph
# acyclic by construction. testsupport (the recording doubles and the frame builder) stands
# beside the layers: it may include everything below app, and no layer may include it, so the
# programs never come to need it.
cmake_minimum_required(VERSION 3.25)

set(below_platform "")
set(below_math "")
set(below_res "")
set(below_model platform math)
set(below_analysis ${below_model} model)
set(below_document ${below_analysis} analysis)
set(below_output ${below_document} document)
set(below_definition ${below_document} document res)
set(below_results ${below_output} output res)
set(below_cli ${below_output} output res)
set(below_app ${below_definition} ${below_results} definition results)
set(below_report ${below_results} results)
set(below_qt ${below_app} app report)
set(below_testsupport ${below_app})
set(layers platform math res model analysis document output definition results report cli app
           qt testsupport)

set(offenders)
foreach(dir IN LISTS layers)
    file(GLOB_RECURSE files ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
    foreach(f IN LISTS files)
        file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" target "${line}")
            if(target MATCHES "\\.\\.")
                list(APPEND offenders "${f}: ${target} climbs out of its folder")
            elseif(target MATCHES "^([^/]+)/")
                set(folder ${CMAKE_MATCH_1})
                if(NOT folder STREQUAL dir AND NOT folder IN_LIST below_${dir})
                    list(APPEND offenders "${f}: ${dir}/ may not include ${target}")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()
if(offenders)
    string(REPLACE ";" "\n" report "${offenders}")
    message(FATAL_ERROR "Includes that do not point down the layers:\n${report}")
endif()
message(STATUS "every include points down the layers: ${layers}")
