# Unity builds: each target compiles its sources in batches of
# ZURI_UNITY_BATCH files, one compiler run per batch. The headers, the
# template instances and their debug information are then made once per batch
# instead of once per file. Names at file scope (anonymous namespaces, static
# functions, macros) must therefore be unique within a folder.
set(ZURI_UNITY_BATCH 32 CACHE STRING "Source files per unity batch (0 or 1: no unity build)")
function(zuri_unity target)
  if(ZURI_UNITY_BATCH GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZURI_UNITY_BATCH})
    # GCC warns when a test fixture from an anonymous namespace of an
    # included file is a base class; in a batch every file is included.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# Test code compiles unoptimised in the sanitizer (Debug) build: optimising
# the GoogleTest cases costs more than half of a test batch's compile time
# and saves little run time. The libraries they test stay at -O1, and the
# sanitizers cover both.
function(zuri_test_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O0>)
endfunction()

# zuri_add_gtest(<target> <Qt platform>)
# CTest runs a test executable in ZURI_TEST_SHARDS processes, each running
# its share of the cases (GoogleTest sharding). One process per case cost
# about a second of start-up each (sanitizers, Qt); the cases run the same.
# One case alone: <target> --gtest_filter=Suite.Case
set(ZURI_TEST_SHARDS 4 CACHE STRING "Processes CTest runs each test executable in")
function(zuri_add_gtest target platform)
  math(EXPR _last "${ZURI_TEST_SHARDS} - 1")
  foreach(i RANGE ${_last})
    add_test(NAME ${target}_${i} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target}_${i} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=${platform};GTEST_TOTAL_SHARDS=${ZURI_TEST_SHARDS};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()

# zuri_library(<name> DEPENDS <targets...>)
# One static library per folder: every .cpp of the folder, tests from tests/*.cpp.
function(zuri_library name)
  cmake_parse_arguments(ZL "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB _headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${_sources} ${_headers})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ZL_DEPENDS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_precompile_headers(${name} PRIVATE <QString> <QStringList> <QList> <QHash> <memory> <vector> <cstdint>)
  zuri_unity(${name})
  if(ZURI_BUILD_TESTS)
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(_tests)
      add_executable(${name}_tests ${_tests})
      target_link_libraries(${name}_tests PRIVATE ${name} ${ZL_TEST_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
      target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
      target_compile_definitions(${name}_tests PRIVATE ZURI_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
      target_precompile_headers(${name}_tests PRIVATE <gtest/gtest.h> <QString> <memory>)
      zuri_unity(${name}_tests)
      zuri_test_code(${name}_tests)
      zuri_add_gtest(${name}_tests offscreen)
    endif()
  endif()
endfunction()
