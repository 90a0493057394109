# The language settings every build shares, native or WebAssembly, and the
# compile options of every korvane target, which takes them by linking
# korvane_build_settings (the layers do, and pass it on to what links them).
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()

option(KORVANE_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" ON)

add_library(korvane_build_settings INTERFACE)
# Every build must give the same bits: no contraction into fused multiply-adds,
# no reassociation. Every target gets them, since any may inline the checked
# arithmetic's operators.
target_compile_options(korvane_build_settings INTERFACE -ffp-contract=off -fno-fast-math)
target_compile_options(korvane_build_settings INTERFACE -Wall -Wextra -Wpedantic)
if(KORVANE_WARNINGS_AS_ERRORS)
  target_compile_options(korvane_build_settings INTERFACE -Werror)
endif()
