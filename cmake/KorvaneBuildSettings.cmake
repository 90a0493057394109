# The language and floating-point settings every build of the core shares,
# native or WebAssembly.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()

# Every build must give the same bits: no contraction into fused multiply-adds,
# no reassociation.
add_compile_options(-ffp-contract=off -fno-fast-math -Wall -Wextra -Wpedantic)
