# Shared compile settings: one warning set for all our targets, deterministic
# floating point (both boards must compute the same numbers), optional sanitizers.
add_library(zin_settings INTERFACE)
target_compile_options(zin_settings INTERFACE
  -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-gnu-zero-variadic-macro-arguments
  -Wno-missing-designated-field-initializers  # tables grow: new members have defaults
  -ffp-contract=off)
if(ZIN_WERROR)
  target_compile_options(zin_settings INTERFACE -Werror)
endif()
if(ZIN_SANITIZE)
  target_compile_options(zin_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zin_settings INTERFACE -fsanitize=address,undefined)
endif()
if(ZIN_FUZZ)
  target_compile_options(zin_settings INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  target_link_options(zin_settings INTERFACE -fuse-ld=mold)
endif()

# Adds every .cpp below DIR (recursively) to TARGET, so a new file needs no edit here.
function(zin_glob_sources TARGET DIR)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${DIR}/*.cpp)
  target_sources(${TARGET} PRIVATE ${_sources})
endfunction()

# Gives TARGET the one precompiled header of the standard and formatting headers that
# nearly every file of it includes. The header holds no build time, so the compiler
# cache can reuse what is built over it (see the launcher in the top CMakeLists.txt).
function(zin_precompile_headers TARGET)
  target_precompile_headers(${TARGET} PRIVATE <string> <vector> <memory> <functional> <fmt/format.h>)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${TARGET} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()
