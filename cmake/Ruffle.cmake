# The Flash player the movie module draws with: found where scripts/install-deps.sh put
# it, or fetched into the build folder with npm. Sets REMONT_RUFFLE_DIR, empty when there
# is none.
set(REMONT_RUFFLE_DIR "" CACHE PATH "Folder holding ruffle.js and its WebAssembly")
if(NOT REMONT_RUFFLE_DIR OR NOT EXISTS ${REMONT_RUFFLE_DIR}/ruffle.js)
  set(found "")
  foreach(candidate /var/cache/remont/ruffle $ENV{HOME}/.cache/remont/ruffle ${CMAKE_BINARY_DIR}/deps/ruffle)
    if(EXISTS ${candidate}/ruffle.js)
      set(found ${candidate})
      break()
    endif()
  endforeach()
  if(NOT found)
    execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/fetch-ruffle.sh ${CMAKE_BINARY_DIR}/deps/ruffle
                    RESULT_VARIABLE fetched)
    if(fetched EQUAL 0)
      set(found ${CMAKE_BINARY_DIR}/deps/ruffle)
    endif()
  endif()
  set(REMONT_RUFFLE_DIR "${found}" CACHE PATH "Folder holding ruffle.js and its WebAssembly" FORCE)
endif()
