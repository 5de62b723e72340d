set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(QUENBY_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUENBY_FUZZ "Build only the fuzz targets, with clang's libFuzzer and the sanitizers" OFF)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
add_link_options(-Wl,--as-needed)
# "undefined" holds the integer checks: signed overflow, division by zero and shifts. A float that does not
# fit the integer that it is turned into is checked only on request.
set(checks address,undefined,float-cast-overflow)
if(QUENBY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    message(FATAL_ERROR "The fuzz targets need clang: configure with CXX=clang++-16")
  endif()
  add_compile_options(-O1 -g -fsanitize=fuzzer-no-link,${checks} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${checks})
elseif(QUENBY_SANITIZE)
  add_compile_options(-O1 -g1 -fsanitize=${checks} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${checks})
elseif(NOT CMAKE_BUILD_TYPE)
  add_compile_options(-O2)
endif()

# With these settings every checkout shares one cache, precompiled headers included.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
