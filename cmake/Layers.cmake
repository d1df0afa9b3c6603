# Each folder of src/ is the library remont_<folder>. What a folder may include is read
# from its library's links: the folder itself and every remont_ library it reaches, and Qt
# only if it reaches a Qt library. The table is written at generate time and a check in
# the build (cmake/CheckLayers.cmake) holds every source to it.
function(remont_layer_check)
  set(table "set(REMONT_LAYERS ${ARGN})\n")
  foreach(folder IN LISTS ARGN)
    set(allowed ${folder})
    set(qt OFF)
    get_target_property(links remont_${folder} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(link MATCHES "^remont_(.+)$")
        # Folders are listed in layer order, so a lower library's row is known already.
        if(NOT DEFINED layer_${CMAKE_MATCH_1}_qt)
          message(FATAL_ERROR "remont_${folder} links ${link}, which is not below it in the layers")
        endif()
        list(APPEND allowed ${layer_${CMAKE_MATCH_1}_allowed})
        if(layer_${CMAKE_MATCH_1}_qt)
          set(qt ON)
        endif()
      elseif(link MATCHES "^Qt6::")
        set(qt ON)
      endif()
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set(layer_${folder}_allowed ${allowed})
    set(layer_${folder}_qt ${qt})
    string(APPEND table "set(REMONT_LAYER_${folder}_ALLOWED ${allowed})\nset(REMONT_LAYER_${folder}_QT ${qt})\n")
  endforeach()
  set(layers ${CMAKE_BINARY_DIR}/layers.cmake)
  file(GENERATE OUTPUT ${layers} CONTENT "${table}")

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layers.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DTABLE=${layers} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    DEPENDS ${sources} ${layers} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking the includes against the layers"
    VERBATIM)
  add_custom_target(layer_check ALL DEPENDS ${stamp})
endfunction()
