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

# The engine's headers that nearly every file above the engine includes: objects, events,
# lists and class descriptions, the script bridge and patch slots, the scene, sprites,
# routines, tweens and the common UI widgets. Precompiled once for each target that builds
# over the engine (zin_precompile_headers ENGINE).
set(ZIN_ENGINE_COMMON_HEADERS
  engine/core/object.h engine/core/event.h engine/core/list.h engine/core/type_info.h
  engine/core/log.h engine/script/lua_bridge.h engine/script/patch.h engine/script/script_value.h
  engine/app/application.h engine/scene/scene_object.h engine/scene/transform.h
  engine/render/sprite.h engine/routine/routine.h engine/tween/tween.h
  engine/ui/graphics/ui_image.h engine/ui/graphics/ui_text.h engine/ui/widgets/button.h)
list(TRANSFORM ZIN_ENGINE_COMMON_HEADERS REPLACE "(.+)" "\"\\1\"")
# Our own headers keep their warnings inside the precompiled header: it is not marked as a
# system header (third-party headers still are, by their folders).
set(CMAKE_PCH_PROLOGUE "")

# zin_precompile_headers(TARGET [ENGINE] [TESTS])
# Gives TARGET one precompiled header of the standard and formatting headers that nearly
# every file of it includes; ENGINE adds the vector maths and the engine's common headers,
# TESTS the test framework's. The header holds no build time, so the compiler cache can
# reuse what is built over it (see the launcher in the top CMakeLists.txt).
function(zin_precompile_headers TARGET)
  cmake_parse_arguments(ARG "ENGINE;TESTS" "" "" ${ARGN})
  set(_headers <string> <string_view> <vector> <map> <memory> <functional> <optional> <fmt/format.h>)
  if(ARG_ENGINE)
    list(APPEND _headers <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <glm/mat4x4.hpp> <glm/gtc/quaternion.hpp>
         ${ZIN_ENGINE_COMMON_HEADERS})
  endif()
  if(ARG_TESTS)
    list(APPEND _headers <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  target_precompile_headers(${TARGET} PRIVATE ${_headers})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${TARGET} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()
