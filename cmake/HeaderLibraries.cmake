# fmt and fast_float as header-only libraries from the build machine's
# packages. Only their own folders are linked into the build tree, so that a
# cross build (emscripten) finds them without seeing the rest of /usr/include.
function(korvane_header_library target header)
  cmake_path(GET header PARENT_PATH folder)
  # A cross toolchain searches its own system root only; the packages lie in the host's.
  find_path(${target}_INCLUDE_DIR ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(include_dir ${CMAKE_BINARY_DIR}/header-libraries/${target})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${${target}_INCLUDE_DIR}/${folder} ${include_dir}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${include_dir})
endfunction()

korvane_header_library(korvane_fmt fmt/format.h)
# fmt's one tie to the C++ locale is the 'L' format, which nothing here
# writes: a fixed separator (',', 0x2c) for it keeps std::locale and all its
# facets out of the programs: some 90 KB of the page's WebAssembly.
target_compile_definitions(korvane_fmt INTERFACE FMT_HEADER_ONLY FMT_STATIC_THOUSANDS_SEPARATOR=0x2c)
korvane_header_library(korvane_fast_float fast_float/fast_float.h)
korvane_header_library(korvane_nlohmann_json nlohmann/json.hpp)
