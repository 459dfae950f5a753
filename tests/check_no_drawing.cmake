# Fails when a source of a numerical folder reaches for the drawing context: the layers below
# the views compute, and drawing belongs to the views' folders (definition/, results/). A
# forward declaration of CDC counts too, as it only serves a member that draws.
set(numerical_folders math model analysis document output)
set(drawing_include "^[ \t]*#[ \t]*include[ \t]*\"platform/(DC|GdiObjects|RecordingDC|PrinterDC)\\.h\"")
set(drawing_declaration "^[ \t]*class[ \t]+CDC[ \t]*;")
# Built as one text: a declaration's semicolon would split a CMake list.
set(report "")
foreach(dir IN LISTS numerical_folders)
    file(GLOB_RECURSE files ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
    foreach(f IN LISTS files)
        file(STRINGS ${f} lines REGEX "${drawing_include}|${drawing_declaration}")
        if(lines)
            list(JOIN lines " | " found)
            string(APPEND report "\n${f}: ${found}")
        endif()
    endforeach()
endforeach()
if(report)
    message(FATAL_ERROR "Drawing reached from a numerical folder:${report}")
endif()
message(STATUS "no drawing in: ${numerical_folders}")
