# The layer check run on crafted folders: "low" may include only itself, "high" may
# include low and Qt. Each case writes one file and says whether the check passes and,
# if not, the place it must name.
#   cmake -DCHECKER=<CheckLayers.cmake> -DWORK=<scratch folder> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)

set(table "${WORK}/layers.cmake")
file(WRITE ${table} "set(REMONT_LAYERS low high)
set(REMONT_LAYER_low_ALLOWED low)
set(REMONT_LAYER_low_QT OFF)
set(REMONT_LAYER_high_ALLOWED high;low)
set(REMONT_LAYER_high_QT ON)
")

# Name|file|text (\n between lines)|expected: pass, or the fault's place and words.
set(cases
  "own and lower folders|high/Up.cpp|#include \"high/Up.h\"\n#include \"low/Low.h\"\n#include <QWidget>|pass"
  "folders that are not layers|low/Low.cpp|#include \"common/Ansi.h\"\n#include <vector>\n#include <zlib.h>|pass"
  "an include up a layer|low/Low.cpp|// one\n\n#include \"low/Low.h\"\n  #  include \"high/Up.h\"|src/low/Low.cpp:4: #  include \"high/Up.h\": low may include only from low, not from high/"
  "Qt where the folder has none|low/Low.h|#pragma once\n#include <QString>|src/low/Low.h:2: #include <QString>: low is a folder without Qt"
  "a Qt module header|low/Low.h|#include <QtCore/QString>|src/low/Low.h:1: #include <QtCore/QString>: low is a folder"
)

set(failed OFF)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 file)
  list(GET parts 2 text)
  list(GET parts 3 expected)
  file(REMOVE_RECURSE ${WORK}/src)
  file(MAKE_DIRECTORY ${WORK}/src/low ${WORK}/src/high)
  string(REPLACE "\\n" "\n" text "${text}")
  file(WRITE ${WORK}/src/${file} "${text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${table} -DSOURCE_DIR=${WORK}/src -P ${CHECKER}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "pass")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${name}: the check failed:\n${out}")
      set(failed ON)
    endif()
  else()
    string(FIND "${out}" "${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      message(SEND_ERROR "${name}: expected a failure naming\n  ${expected}\ngot (${result}):\n${out}")
      set(failed ON)
    endif()
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "layer check cases failed")
endif()
