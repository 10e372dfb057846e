# Warnings that point at undefined behaviour fail the build of the project's
# own code, in every tree: an optimised build turns such code into wrong
# results that a -O0 test run never shows.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Werror=dangling-pointer -Werror=uninitialized -Werror=array-bounds)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Werror=dangling -Werror=uninitialized -Werror=array-bounds)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/ZuriOrder.cmake)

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

# Test code compiles unoptimised in every build whatever its flags say:
# optimising the GoogleTest cases costs more than half of a test batch's
# compile time and saves little run time. The libraries the tests call keep
# their build's optimisation, so the Release tests run the code users get.
# In a sanitized build the test code keeps AddressSanitizer but not
# UndefinedBehaviorSanitizer: the library code the tests call keeps both,
# and the undefined-behaviour checks of the test code itself cost a quarter
# of a test batch's compile time (a beamcolumn test batch 55 s against 41 s).
function(zuri_test_code target)
  target_compile_options(${target} PRIVATE -O0)
  if(ZURI_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
endfunction()

# Window tests, every test below ui/: "all" builds and runs them all (the
# default, and the optimised tree); "set" only those listed in
# cmake/ZuriSanitizedWindowTests.cmake (the sanitizer tree of the test
# command), and then the ui/ libraries and the program build only as those
# tests need them. Every window test carries the label "window".
set(ZURI_WINDOW_TESTS "all" CACHE STRING "Window tests to build: all, or the set of cmake/ZuriSanitizedWindowTests.cmake")
set_property(CACHE ZURI_WINDOW_TESTS PROPERTY STRINGS all set)
if(NOT ZURI_WINDOW_TESTS MATCHES "^(all|set)$")
  message(FATAL_ERROR "ZURI_WINDOW_TESTS is all or set, not ${ZURI_WINDOW_TESTS}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/ZuriSanitizedWindowTests.cmake)
set(_zuri_window_set "")
foreach(f ${ZURI_SANITIZED_WINDOW_TESTS})
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${f} OR NOT f MATCHES "^ui/.*/test_[^/]*\\.cpp$")
    message(FATAL_ERROR "cmake/ZuriSanitizedWindowTests.cmake names ${f}, which is no test file below ui/")
  endif()
  list(APPEND _zuri_window_set ${CMAKE_SOURCE_DIR}/${f})
endforeach()
set(ZURI_WINDOW_SET ${_zuri_window_set})
# True for a target of a folder below ui/.
function(zuri_is_window_folder out)
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${CMAKE_SOURCE_DIR}/ui/" _at)
  if(_at EQUAL 0)
    set(${out} ON PARENT_SCOPE)
  else()
    set(${out} OFF PARENT_SCOPE)
  endif()
endfunction()

# Precompiled headers: one for every library and one for every test
# executable, each compiled once and reused by all of them. A header of its
# own per target cost about as much as compiling a whole small target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zuri_pch_stub.cpp CONTENT "")
add_library(zuri_pch OBJECT ${CMAKE_BINARY_DIR}/zuri_pch_stub.cpp)
target_link_libraries(zuri_pch PRIVATE Qt6::Core)
target_precompile_headers(zuri_pch PRIVATE <QString> <QStringList> <QList> <QHash> <memory> <vector> <cstdint>)
zuri_unity(zuri_pch)
if(ZURI_BUILD_TESTS)
  add_library(zuri_test_pch OBJECT ${CMAKE_BINARY_DIR}/zuri_pch_stub.cpp)
  target_link_libraries(zuri_test_pch PRIVATE Qt6::Core GTest::gtest GTest::gmock)
  # With the Qt Core headers most test files include (files, folders,
  # temporary folders) and the standard ones, six test batches compiled
  # with g++ took 5 % less CPU (two rounds in turns with the smaller header).
  target_precompile_headers(zuri_test_pch PRIVATE <gtest/gtest.h> <QString> <QStringList> <QList> <QHash> <QDir>
                            <QFile> <QFileInfo> <QTemporaryDir> <QRegularExpression> <memory> <vector> <functional>
                            <algorithm> <cmath>)
  zuri_unity(zuri_test_pch)
  zuri_test_code(zuri_test_pch)
  # The main of every test executable (cmake/ZuriTestMain.cpp): GoogleTest's,
  # with Qt's painter misuse warnings made failures and each test a run of
  # its own for what core tells once a run and for the watches a test
  # leaves (ZuriTestRun.h).
  add_library(zuri_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/ZuriTestMain.cpp)
  target_include_directories(zuri_test_main PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(zuri_test_main PUBLIC Qt6::Core GTest::gtest core)
  zuri_test_code(zuri_test_main)
  # The window test programs' watch on a modal dialog left unanswered
  # (cmake/ZuriModalWatchdog.cpp): objects, so that its start-up hook is
  # linked without anything calling it.
  add_library(zuri_modal_watchdog OBJECT ${CMAKE_CURRENT_LIST_DIR}/ZuriModalWatchdog.cpp)
  target_include_directories(zuri_modal_watchdog PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(zuri_modal_watchdog PUBLIC Qt6::Widgets GTest::gtest)
  zuri_test_code(zuri_modal_watchdog)
endif()

# zuri_add_gtest(<target> <Qt platform>)
# CTest runs a test executable in ZURI_TEST_SHARDS processes, each running
# its share of the cases (GoogleTest sharding). One process per case cost
# about a second of start-up each (sanitizers, Qt); the cases run the same.
# One case alone: <target> --gtest_filter=Suite.Case
# A test on the xcb platform runs on an X server of its own when Xvfb is
# installed (cmake/ZuriOwnDisplay.sh): its popups get their grabs and its
# pointer stays where it put it beside any other test; without Xvfb it uses
# the DISPLAY it is given, or skips.
set(ZURI_TEST_SHARDS 4 CACHE STRING "Processes CTest runs each test executable in")
find_program(ZURI_XVFB Xvfb)
function(zuri_add_gtest target platform)
  zuri_is_window_folder(_window)
  math(EXPR _last "${ZURI_TEST_SHARDS} - 1")
  set(_run "")
  if(platform STREQUAL "xcb" AND ZURI_XVFB)
    set(_run bash ${CMAKE_SOURCE_DIR}/cmake/ZuriOwnDisplay.sh)
  endif()
  foreach(i RANGE ${_last})
    add_test(NAME ${target}_${i} COMMAND ${_run} $<TARGET_FILE:${target}> --gtest_brief=1)
    set_tests_properties(${target}_${i} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=${platform};GTEST_TOTAL_SHARDS=${ZURI_TEST_SHARDS};GTEST_SHARD_INDEX=${i}")
    if(_window)
      set_tests_properties(${target}_${i} PROPERTIES LABELS window)
    endif()
  endforeach()
endfunction()

# zuri_test_executable(<target> <Qt platform> SOURCES <files...> LINK <targets...>)
# Every test executable: a folder's own <folder>_tests and those beside it
# (tests that need another Qt platform or a built program) share the test
# header, unity batches, unoptimised test code and shards.
# Compiled file by file, the eight 3D test files of the beam/column window
# took 75 s of a sanitizer build.
# With ZURI_WINDOW_TESTS "set" a window test executable keeps only the
# listed test files (and its support sources); with none of them it is
# still defined, for the folder's own settings, but neither built nor run.
function(zuri_test_executable target platform)
  cmake_parse_arguments(ZT "" "" "SOURCES;LINK" ${ARGN})
  set(_run ON)
  zuri_is_window_folder(_window)
  if(_window AND ZURI_WINDOW_TESTS STREQUAL "set")
    set(_kept "")
    set(_run OFF)
    foreach(f ${ZT_SOURCES})
      get_filename_component(_abs ${f} ABSOLUTE)
      get_filename_component(_n ${f} NAME)
      if(_abs IN_LIST ZURI_WINDOW_SET)
        set(_run ON)
        list(APPEND _kept ${f})
      elseif(NOT _n MATCHES "^test_")
        list(APPEND _kept ${f})
      endif()
    endforeach()
    set(ZT_SOURCES ${_kept})
  endif()
  if(_run)
    add_executable(${target} ${ZT_SOURCES})
  else()
    add_executable(${target} EXCLUDE_FROM_ALL ${ZT_SOURCES})
  endif()
  target_link_libraries(${target} PRIVATE ${ZT_LINK} GTest::gtest GTest::gmock zuri_test_main)
  if(_window)
    target_link_libraries(${target} PRIVATE zuri_modal_watchdog)
  endif()
  target_precompile_headers(${target} REUSE_FROM zuri_test_pch)
  zuri_unity(${target})
  zuri_test_code(${target})
  if(_run)
    zuri_add_gtest(${target} ${platform})
  endif()
endfunction()

# zuri_sources(<out_sources> <out_dirs> <root>)
# Every .cpp and .h below <root>, sub-folders included, and the folders that
# hold them. A sub-folder with a CMakeLists.txt of its own is another library
# and is left out, and so is everything in a tests/ or data/ folder.
function(zuri_sources out_sources out_dirs root)
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h)
  file(GLOB_RECURSE _own_lists ${root}/*/CMakeLists.txt)
  set(_keyed "")
  set(_sources "")
  set(_dirs ${root})
  foreach(f ${_all})
    file(RELATIVE_PATH _rel ${root} ${f})
    if(_rel MATCHES "(^|/)(tests|data)/")
      continue()
    endif()
    set(_skip OFF)
    foreach(l ${_own_lists})
      get_filename_component(_sub ${l} DIRECTORY)
      string(FIND "${f}" "${_sub}/" _at)
      if(_at EQUAL 0)
        set(_skip ON)
      endif()
    endforeach()
    if(_skip)
      continue()
    endif()
    get_filename_component(_n ${f} NAME)
    list(APPEND _keyed "${_n}|${f}")
    get_filename_component(_d ${f} DIRECTORY)
    list(APPEND _dirs ${_d})
  endforeach()
  # Sorted by file name, not path: the unity batches stay as they were
  # before the files moved into sub-folders, so a move never puts two
  # files' local names into one batch.
  list(SORT _keyed)
  foreach(k ${_keyed})
    string(REGEX REPLACE "^[^|]*\\|" "" _f "${k}")
    list(APPEND _sources ${_f})
  endforeach()
  list(REMOVE_DUPLICATES _dirs)
  set(${out_sources} ${_sources} PARENT_SCOPE)
  set(${out_dirs} ${_dirs} PARENT_SCOPE)
endfunction()

# zuri_library(<name> DEPENDS <targets...>)
# Links only what the order of the libraries allows (ZuriOrder.cmake).
# One static library per folder: every .cpp of the folder and its sub-folders
# (headers are included by bare name, so each sub-folder is on the include
# path), tests from tests/ and its sub-folders.
function(zuri_library name)
  cmake_parse_arguments(ZL "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  zuri_check_order(${name} ${ZL_DEPENDS} ${ZL_TEST_DEPENDS})
  zuri_sources(_sources _dirs ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} STATIC ${_sources})
  zuri_is_window_folder(_window)
  if(_window AND ZURI_WINDOW_TESTS STREQUAL "set")
    # Built only for the window tests of the set that need it.
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  target_include_directories(${name} PUBLIC ${_dirs})
  target_link_libraries(${name} PUBLIC ${ZL_DEPENDS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_precompile_headers(${name} REUSE_FROM zuri_pch)
  zuri_unity(${name})
  if(ZURI_BUILD_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    zuri_sources(_tests _test_dirs ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    list(FILTER _tests INCLUDE REGEX "\\.cpp$")
    if(_tests)
      zuri_test_executable(${name}_tests offscreen SOURCES ${_tests} LINK ${name} ${ZL_TEST_DEPENDS})
      target_include_directories(${name}_tests PRIVATE ${_test_dirs})
      target_compile_definitions(${name}_tests PRIVATE ZURI_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
    endif()
  endif()
endfunction()
