# Shared build settings and the two helpers every folder uses.

add_library(bowfall_options INTERFACE)
target_include_directories(bowfall_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(bowfall_options INTERFACE -Wall -Wextra)
if(BOWFALL_WERROR)
  target_compile_options(bowfall_options INTERFACE -Werror)
  # GCC 12's optimiser reports out-of-bounds copies inside libstdc++'s own string
  # concatenation (GCC bugs 105329, 105651); they stay warnings, not errors.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(bowfall_options INTERFACE -Wno-error=array-bounds -Wno-error=restrict)
  endif()
endif()
if(BOWFALL_SANITIZE)
  target_compile_options(bowfall_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(bowfall_options INTERFACE -fsanitize=address,undefined)
endif()
if(BOWFALL_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "BOWFALL_FUZZ needs clang (libFuzzer); configure with CXX=clang++")
endif()

# ccache passes over every compile that uses a precompiled header unless it may trust the
# header's macros and time stamps; a ccache launcher is handed that setting here.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The precompiled header shared by the libraries, the programs and the benchmarks: the standard
# headers most of the game's sources reach through platform/core. Only standard headers go in,
# so a change to the game's own headers rebuilds no more than it would without it. Made once on
# first use; its compile options must match the users' own for the reuse to hold (GCC's
# -Winvalid-pch, an error under BOWFALL_WERROR, says when they do not). The fuzz build, with
# its own instrumentation per library, goes without.
function(bowfall_use_common_pch target)
  if(BOWFALL_FUZZ)
    return()
  endif()
  if(NOT TARGET bowfall_common_pch)
    set(stub ${PROJECT_BINARY_DIR}/bowfall_common_pch.cpp)
    file(CONFIGURE OUTPUT ${stub} CONTENT "// Compiled only to build the shared precompiled header.\n")
    add_library(bowfall_common_pch OBJECT ${stub})
    target_link_libraries(bowfall_common_pch PRIVATE bowfall_options)
    target_precompile_headers(bowfall_common_pch PRIVATE
      <algorithm> <array> <cmath> <coroutine> <cstddef> <cstdint> <filesystem> <functional>
      <initializer_list> <limits> <map> <memory> <numeric> <optional> <random> <span> <sstream>
      <stdexcept> <string> <string_view> <tuple> <typeindex> <unordered_map> <utility> <vector>)
  endif()
  target_precompile_headers(${target} REUSE_FROM bowfall_common_pch)
endfunction()

# Every compiled target of the calling folder (programs and benchmarks made without
# bowfall_library) shares the common precompiled header too.
function(bowfall_use_common_pch_in_folder)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      bowfall_use_common_pch(${target})
    endif()
  endforeach()
endfunction()

# bowfall_library(NAME DIR <folder> [SOURCES files...] [EXCLUDE files...] [DEPS targets...])
# Builds every .cpp directly inside <folder> (or only the SOURCES named, or all but the
# EXCLUDE named) into a static library.
function(bowfall_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;SOURCES;EXCLUDE" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${ARG_DIR}/ OUTPUT_VARIABLE sources)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  endif()
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${ARG_DIR}/${excluded})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC bowfall_options ${ARG_DEPS})
    bowfall_use_common_pch(${name})
  else()
    # A folder whose first sources have not landed yet still gives its dependants a target.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE bowfall_options ${ARG_DEPS})
  endif()
endfunction()

# The precompiled header shared by every test program, made once on first use. Its
# compile options and definitions must match the test programs' own for the reuse to hold.
function(bowfall_test_pch)
  if(TARGET bowfall_test_pch)
    return()
  endif()
  set(stub ${PROJECT_BINARY_DIR}/bowfall_test_pch.cpp)
  file(CONFIGURE OUTPUT ${stub} CONTENT "// Compiled only to build the shared test precompiled header.\n")
  add_library(bowfall_test_pch OBJECT ${stub})
  target_link_libraries(bowfall_test_pch PRIVATE bowfall_options GTest::gtest GTest::gmock)
  target_compile_definitions(bowfall_test_pch PRIVATE BOWFALL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_precompile_headers(bowfall_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>
    <algorithm> <array> <cmath> <coroutine> <cstddef> <cstdint> <filesystem> <functional>
    <initializer_list> <limits> <map> <memory> <numeric> <optional> <random> <span> <sstream>
    <stdexcept> <string> <string_view> <tuple> <typeindex> <unordered_map> <utility> <vector>)
endfunction()

# bowfall_tests(NAME DIR <folder> [DEPS targets...])
# One GoogleTest executable from every .cpp in <folder>, each test registered in CTest.
function(bowfall_tests name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE bowfall_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE BOWFALL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # GoogleTest's headers dominate the parse time of every test file: every test program
  # reuses the one precompiled header built for bowfall_test_pch.
  bowfall_test_pch()
  target_precompile_headers(${name} REUSE_FROM bowfall_test_pch)
  # A value-parameterized test is named by its own name generator (".../LevelUp"), without
  # GoogleTest's "  # GetParam() = ..." comment: test names free of spaces are what ctest's
  # record of each test's time (Testing/Temporary/CTestCostData.txt) can read back.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# bowfall_fuzzer(NAME <harness.cpp> FUZZES <libraries...>)
# A libFuzzer executable. The libraries the input reaches (list each one, dependencies
# included) are compiled with libFuzzer's coverage and the sanitizers like the harness, so the
# fuzzer sees their branches and not only the harness's. The frame pointers matter as well:
# AddressSanitizer keeps the stack of every allocation, walked by frame pointer, and code built
# without them hands it a new garbage stack each time, which it keeps for good (the run's
# memory then grows without end). Everything that links these libraries gets the sanitizers'
# run-time with them.
function(bowfall_fuzzer name harness)
  cmake_parse_arguments(ARG "" "" "FUZZES" ${ARGN})
  set(sanitizers -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  foreach(library IN LISTS ARG_FUZZES)
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link ${sanitizers})
    target_link_options(${library} INTERFACE -fsanitize=address,undefined)
  endforeach()
  add_executable(${name} ${harness})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${sanitizers})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE bowfall_options ${ARG_FUZZES})
endfunction()
