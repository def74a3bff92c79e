# hv_add_effect(<Target> SOURCES <files...> [LIBRARIES <libs...>])
# One deliverable: a VST 2.4 library named <Target> (<Target>.so on Linux,
# <Target>.dll on Windows) that exports VSTPluginMain and main and nothing else.
set(HV_PLUGIN_OUTPUT_DIR ${CMAKE_BINARY_DIR}/plugins)
set_property(GLOBAL PROPERTY HV_EFFECT_TARGETS "")

function(hv_add_effect target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/core/Entry.cpp)
  target_link_libraries(${target} PRIVATE hv_core ${ARG_LIBRARIES})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${target}
    LIBRARY_OUTPUT_DIRECTORY ${HV_PLUGIN_OUTPUT_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${HV_PLUGIN_OUTPUT_DIR})
  if(WIN32)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/core/Exports.def)
    set_target_properties(${target} PROPERTIES IMPORT_PREFIX "" IMPORT_SUFFIX ".a")
  else()
    target_link_options(${target} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
  endif()
  set_property(GLOBAL APPEND PROPERTY HV_EFFECT_TARGETS ${target})
endfunction()
