# Shared build rules: our own code builds with warnings as errors.
set(VOLLO_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-error=deprecated-declarations)
# GCC 12 at -O3 (the Release build) reports overlaps, overflows and uninitialised members inside inlined
# std::string and std::vector code that cannot happen; there they stay warnings instead of errors.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  foreach(check restrict stringop-overflow array-bounds maybe-uninitialized)
    list(APPEND VOLLO_WARNINGS $<$<CONFIG:Release>:-Wno-error=${check}>)
  endforeach()
endif()

function(vollo_warnings target)
  target_compile_options(${target} PRIVATE ${VOLLO_WARNINGS})
endfunction()

# vollo_module(<Name> [CORE <target> CORE_SOURCES ...] SOURCES ... [LIBS ...])
# Builds bin/Plugins/<Name>.so from the module's export file (SOURCES) plus the shared export glue.
# The module's classes go into the static library CORE (linked with LIBS), so that its tests,
# benchmarks and fuzz targets use exactly the code the module is built from. The folder's tests/,
# benchmarks/ and fuzz/ join the build when they exist (and the matching option is on).
#
# Target names follow one pattern: vollo_<folder>[_<what>]_<kind>, kind one of core, tests, benchmark,
# fuzzer (vollo_graphics_core, vollo_host_game_tests, vollo_screen_benchmark, vollo_text_glyphtable_fuzzer).
# CORE may be left out: with CORE_SOURCES the library is then named vollo_<name in lower case>_core.
function(vollo_module name)
  cmake_parse_arguments(M "" "CORE" "CORE_SOURCES;SOURCES;LIBS" ${ARGN})
  if(NOT M_CORE AND M_CORE_SOURCES)
    string(TOLOWER "${name}" lower)
    set(M_CORE vollo_${lower}_core)
  endif()
  if(M_CORE)
    # The module's tests, benchmarks and fuzz targets may name it as VOLLO_MODULE_CORE.
    set(VOLLO_MODULE_CORE ${M_CORE})
  endif()
  # Everything that needs the whole plug-in folder (the records test, the play tests) depends on this list.
  set_property(GLOBAL APPEND PROPERTY VOLLO_MODULE_TARGETS ${name})
  set(module_libs ${M_LIBS})
  if(M_CORE)
    add_library(${M_CORE} STATIC ${M_CORE_SOURCES})
    target_include_directories(${M_CORE} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${M_CORE} PUBLIC vollo_plugin vollo_common vollo_platform ${M_LIBS})
    set_target_properties(${M_CORE} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    vollo_warnings(${M_CORE})
    set(module_libs ${M_CORE})
  endif()
  add_library(${name} MODULE ${M_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${VOLLO_PLUGIN_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PRIVATE vollo_plugin vollo_common vollo_platform ${module_libs})
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  vollo_warnings(${name})
  # Installed into <program folder>/Plugins/, beside the program's own libraries one folder up.
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN/..")
  set_property(GLOBAL APPEND PROPERTY VOLLO_MODULE_TARGETS ${name})

  if(VOLLO_BUILD_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/tests ${CMAKE_CURRENT_BINARY_DIR}/tests)
  endif()
  if(VOLLO_BUILD_BENCHMARKS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/benchmarks/CMakeLists.txt)
    add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/benchmarks ${CMAKE_CURRENT_BINARY_DIR}/benchmarks)
  endif()
  if(VOLLO_BUILD_FUZZERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"
     AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/CMakeLists.txt)
    add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/fuzz ${CMAKE_CURRENT_BINARY_DIR}/fuzz)
  endif()
endfunction()

# vollo_test(<target> SOURCES ... [LIBS ...])
# A GoogleTest executable registered with CTest. The test command runs the whole suite under
# xvfb-run, so tests that open windows need nothing special here.
function(vollo_test name)
  if(NOT VOLLO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} vollo_test_main GTest::gtest GTest::gmock)
  vollo_warnings(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    DISCOVERY_TIMEOUT 60)
  # gtest_discover_tests splits a PROPERTIES value at its semicolons, so a list-valued ENVIRONMENT
  # would keep only its first variable; the environment is set on the discovered tests instead.
  set(env_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  # Under CI=true the test main (plugin/testing/VolloTestMain.cpp) reports skips as failures.
  file(WRITE ${env_file} "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"VOLLO_NONINTERACTIVE=1;SDL_AUDIODRIVER=dummy;VOLLO_BIN_DIR=${VOLLO_BIN_DIR};VOLLO_SOURCE_DIR=${CMAKE_SOURCE_DIR}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
endfunction()

# vollo_benchmark(<target> SOURCES ... [LIBS ...])
function(vollo_benchmark name)
  if(NOT VOLLO_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  # ADFrameRatio.h: a frame's time as a multiple of a plain frame copy measured in the same run.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/plugin/testing)
  vollo_warnings(${name})
endfunction()

# vollo_fuzzer(<target>)
# Makes an executable (its sources compiled in, so the fuzzer sees their branches) a libFuzzer target:
# libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer, undefined behaviour stopping the run
# as in the sanitizer build, and the binary in the build's fuzz/ folder, where scripts/fuzz.sh finds
# it. The code is optimised whatever the build type: unoptimised, the instrumented string and table
# code runs inputs many times slower, and a fuzzer finds only what it gets to run.
function(vollo_fuzzer target)
  set(flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_compile_options(${target} PRIVATE ${flags} -O2 -fno-omit-frame-pointer)
  target_link_options(${target} PRIVATE ${flags})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  vollo_warnings(${target})
endfunction()
