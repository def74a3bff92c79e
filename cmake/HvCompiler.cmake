# Compiler settings shared by every target of both toolchains.
#
# Release (the default build type) optimises at -O2; Debug stays at -O0.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(
  -ffp-contract=off          # single-precision results must not depend on fused operations
  -fno-fast-math
  -Wall -Wextra -Wpedantic -Wshadow=local -Wconversion -Wno-sign-conversion
  -Wnon-virtual-dtor -Woverloaded-virtual
)
# CI turns warnings into errors; a local build may keep going.
option(HV_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if(HV_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
if(NOT WIN32)
  add_compile_options(-fvisibility=hidden -fvisibility-inlines-hidden)
endif()
if(WIN32)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  # Deliverables and tools carry their runtime: no libstdc++, libgcc or winpthread DLL.
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# The vendor version the plug-ins report, from the project's version:
# 1.6.5 is 1605.
math(EXPR HV_VENDOR_VERSION
     "${PROJECT_VERSION_MAJOR} * 1000 + ${PROJECT_VERSION_MINOR} * 100 + ${PROJECT_VERSION_PATCH}")

# The native tests once more under sanitizers (tools/run-tests.sh builds
# them): "address" with UndefinedBehaviorSanitizer in build/sanitize, where a
# write past a buffer or an unguarded conversion ends the run (GCC leaves
# float-to-integer overflow out of "undefined": it is named), and "thread"
# in build/sanitize-thread for the tests that run threads.
set(HV_SANITIZE "" CACHE STRING "Native test builds under sanitizers: address (and undefined behaviour) or thread")
if(HV_SANITIZE STREQUAL "address" AND NOT WIN32)
  set(hv_sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
elseif(HV_SANITIZE STREQUAL "thread" AND NOT WIN32)
  set(hv_sanitizers -fsanitize=thread)
elseif(HV_SANITIZE)
  message(FATAL_ERROR "HV_SANITIZE is address or thread, not ${HV_SANITIZE}")
endif()
if(hv_sanitizers)
  add_compile_options(${hv_sanitizers})
  add_link_options(${hv_sanitizers})
endif()
