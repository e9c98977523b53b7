# zin_generate_bindings(TARGET MODULE name ROOTS dir... [INCLUDE_ROOT dir] [SHARDS n] [LENIENT])
# Describes every class and enumeration in the headers below ROOTS for scripts,
# layouts and JSON records, and compiles the description into TARGET. The output
# lives in the build tree and is rewritten only when its text changes; it is spread
# over SHARDS source files (default 1) so that a large module compiles in parallel.
# A public member that cannot be bound fails the build unless it is marked
# ZIN_HIDDEN (LENIENT reports it and goes on). A static library keeps the tables
# linked in.
find_program(ZIN_BINDGEN_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT ZIN_BINDGEN_PYTHON)
  set(ZIN_BINDGEN_PYTHON ${ZIN_PYTHON})
endif()

function(zin_generate_bindings TARGET)
  cmake_parse_arguments(ARG "LENIENT" "MODULE;INCLUDE_ROOT;SHARDS" "ROOTS" ${ARGN})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  if(NOT ARG_INCLUDE_ROOT)
    set(ARG_INCLUDE_ROOT ${CMAKE_SOURCE_DIR}/src)
  endif()
  set(_headers)
  set(_tables)  # row lists that headers expand (*.def): they change what the headers declare
  set(_roots)
  foreach(_root ${ARG_ROOTS})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${_root}/*.h)
    list(APPEND _headers ${_found})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${_root}/*.def)
    list(APPEND _tables ${_found})
    list(APPEND _roots --root ${_root})
  endforeach()
  set(_out ${CMAKE_BINARY_DIR}/bindings/${ARG_MODULE})
  set(_cpp)
  set(_cpp_args)
  set(_entries)
  math(EXPR _last "${ARG_SHARDS} - 1")
  foreach(_k RANGE ${_last})
    list(APPEND _cpp ${_out}/${ARG_MODULE}_bindings_${_k}.cpp)
    list(APPEND _cpp_args --out-cpp ${_out}/${ARG_MODULE}_bindings_${_k}.cpp)
    list(APPEND _entries "LINKER:--undefined=zin_bindings_${ARG_MODULE}_${_k}")
  endforeach()
  set(_json ${_out}/${ARG_MODULE}_types.json)
  set(_flags)
  if(ARG_LENIENT)
    list(APPEND _flags --lenient)
  endif()
  set(_tool ${CMAKE_SOURCE_DIR}/tools/bindgen/bindgen.py)
  add_custom_command(
    OUTPUT ${_cpp} ${_json}
    COMMAND ${ZIN_BINDGEN_PYTHON} ${_tool} --module ${ARG_MODULE} ${_roots}
            --include-root ${ARG_INCLUDE_ROOT} ${_cpp_args} --out-json ${_json}
            -I${CMAKE_SOURCE_DIR}/src -I${ARG_INCLUDE_ROOT} ${_flags} ${_headers}
    DEPENDS ${_headers} ${_tables} ${_tool}
    COMMENT "Describing the ${ARG_MODULE} classes for scripts"
    VERBATIM)
  target_sources(${TARGET} PRIVATE ${_cpp})
  # Line tables are debug information enough for the thunks, and spare a sixth of the
  # time the large files take to compile. They build over the target's precompiled header.
  set_source_files_properties(${_cpp} TARGET_DIRECTORY ${TARGET} PROPERTIES
    COMPILE_OPTIONS "-fno-access-control;$<$<CONFIG:Debug,RelWithDebInfo>:-gline-tables-only>")
  get_target_property(_type ${TARGET} TYPE)
  if(_type STREQUAL "STATIC_LIBRARY")
    target_link_options(${TARGET} INTERFACE ${_entries})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZIN_BINDING_DESCRIPTIONS ${_json})
endfunction()
