# korvane_layer(NAME SOURCES... [BELOW layer...])
#
# One folder of src/ as the static library korvane_NAME, linked to the layers
# it stands on. Its headers are reachable only through that library: its
# include directory holds nothing but a link named NAME to the folder, so an
# include of a layer the library does not link fails to build. (A quoted
# include is first looked for beside the including file, which lies inside
# its own folder, so "calc/X.h" from src/report/ never finds src/calc/.) The
# build settings come with it, to the library and to whatever links it.
function(korvane_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;BELOW")
  set(include_dir ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_dir}/${name} SYMBOLIC)
  add_library(korvane_${name} STATIC ${layer_SOURCES})
  target_include_directories(korvane_${name} PUBLIC ${include_dir})
  target_link_libraries(korvane_${name} PUBLIC korvane_build_settings)
  foreach(below IN LISTS layer_BELOW)
    target_link_libraries(korvane_${name} PUBLIC korvane_${below})
  endforeach()
endfunction()
