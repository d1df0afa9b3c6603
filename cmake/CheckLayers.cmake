# Fails when a file includes from a folder its library does not link, or when a folder
# whose library links no Qt includes a Qt header. Every fault is named with its file and
# line. cmake -DTABLE=<layers.cmake> -DSOURCE_DIR=<src> [-DSTAMP=<file>] -P CheckLayers.cmake
# The table sets REMONT_LAYERS (the folders), REMONT_LAYER_<folder>_ALLOWED (the folder
# and every folder its library links, directly or not) and REMONT_LAYER_<folder>_QT.
cmake_minimum_required(VERSION 3.25)

include(${TABLE})

# The line of the first occurrence of text in file, counted from 1.
function(LineOf file text out)
  file(READ ${file} content)
  string(FIND "${content}" "${text}" at)
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX REPLACE "[^\n]" "" newlines "${before}")
  string(LENGTH "${newlines}" count)
  math(EXPR count "${count} + 1")
  set(${out} ${count} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(folder IN LISTS REMONT_LAYERS)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(SORT files)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(include IN LISTS includes)
      set(fault "")
      if(include MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/")
        set(target ${CMAKE_MATCH_1})
        if(IS_DIRECTORY ${SOURCE_DIR}/${target} AND NOT target IN_LIST REMONT_LAYER_${folder}_ALLOWED)
          list(JOIN REMONT_LAYER_${folder}_ALLOWED ", " allowed)
          set(fault "${folder} may include only from ${allowed}, not from ${target}/")
        endif()
      elseif(NOT REMONT_LAYER_${folder}_QT AND include MATCHES "^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z]*|Qt[A-Za-z]*/)")
        set(fault "${folder} is a folder without Qt")
      endif()
      if(fault)
        LineOf(${SOURCE_DIR}/${file} "${include}" line)
        string(STRIP "${include}" shown)
        list(APPEND faults "src/${file}:${line}: ${shown}: ${fault}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  # Printed as they are, one a line, so that editors and scripts find the places.
  foreach(fault IN LISTS faults)
    message("${fault}")
  endforeach()
  message(FATAL_ERROR "An include runs against the layers (docs/architecture.md)")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
