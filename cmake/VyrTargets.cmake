# Helpers shared by every folder's CMakeLists.txt.

# vyr_folder_sources(var pattern folder...): the files matching pattern (*.cpp) of
# the current folder and of the given subfolders of it.
function(vyr_folder_sources var pattern)
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  foreach(folder ${ARGN})
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${pattern})
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# vyr_library(name DEPS dep... [FOLDERS sub...]): a static library of the
# *.cpp files of the folder and of its subfolders named; an interface library
# while there are no sources yet.
function(vyr_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;FOLDERS" ${ARGN})
  vyr_folder_sources(sources *.cpp ${ARG_FOLDERS})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# vyr_precompile_headers(target header...): the headers parsed once for all
# of the target's sources. Not under a compiler launcher such as ccache, which
# caches whole compiles and cannot cache those that use a precompiled header.
function(vyr_precompile_headers target)
  if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# vyr_combine_sources(target [batch]): compiles the target's sources several
# (batch, VYR_COMBINE_SOURCES if not given) to a translation unit. Test files
# share most of what they instantiate (the test framework's and the standard
# library's templates), which costs most of their compile when each file is
# alone. A batch of 0 compiles each alone. VYR_UNITY_ID tells each source of a
# unit apart (support/utilTrace.h).
function(vyr_combine_sources target)
  set(batch ${VYR_COMBINE_SOURCES})
  if(ARGC GREATER 1)
    set(batch ${ARGV1})
  endif()
  if(batch)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${batch}
      UNITY_BUILD_UNIQUE_ID VYR_UNITY_ID)
  endif()
endfunction()

# vyr_tests(name DEPS dep... [FOLDERS sub...] [SOURCES file...] [DATA dir] [SHARDS n]
#           [PROPERTIES key value...]):
# one GoogleTest program from the tests/*.cpp of the folder and of its
# subfolders named, or from SOURCES alone (relative to the folder), for a
# test that must be a program of its own; VYR_TEST_DATA_DIR is DATA (default tests/data), relative
# to the folder. Its cases run as n ctest entries
# name.0 ... name.<n-1> (default 1), each one process that runs every n-th
# case, so that the entries run side by side; a failing case's name is in the
# entry's output. PROPERTIES are set on each entry. Each entry's XML report
# goes to gtest-reports/ of the build folder.
function(vyr_tests name)
  cmake_parse_arguments(ARG "" "SHARDS;DATA" "DEPS;PROPERTIES;FOLDERS;SOURCES" ${ARGN})
  if(NOT VYR_TESTS)
    return()
  endif()
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  else()
    vyr_folder_sources(sources tests/*.cpp ${ARG_FOLDERS})
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  if(NOT ARG_DATA)
    set(ARG_DATA tests/data)
  endif()
  target_compile_definitions(${name} PRIVATE
    VYR_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DATA}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # The cases' own code runs little but costs most of the sanitizer build's
  # compile time when optimised; the code under test keeps its flags.
  target_compile_options(${name} PRIVATE -O0)
  # Whole test programs in one or two units: their compile is mostly the
  # test framework's templates, instantiated once per unit; libraries keep
  # smaller units so that a build on many cores has work for each. A
  # precompiled header pays only where many units share it.
  if(VYR_COMBINE_TEST_SOURCES)
    vyr_combine_sources(${name} ${VYR_COMBINE_TEST_SOURCES})
  else()
    vyr_precompile_headers(${name} <gtest/gtest.h> <filesystem> <string> <vector>)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  # SDL's dummy drivers come from the environment make test sets.
  foreach(shard RANGE ${last})
    set(test ${name}.${shard})
    add_test(NAME ${test} COMMAND ${name} --gtest_output=xml:${CMAKE_BINARY_DIR}/gtest-reports/${test}.xml)
    if(ARG_PROPERTIES)
      set_tests_properties(${test} PROPERTIES ${ARG_PROPERTIES})
    endif()
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
                 GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${shard})
  endforeach()
endfunction()

# vyr_test_costs(TEST SECONDS [TEST SECONDS...]): a long test's cost, about
# its seconds in make test on two cores, set in the folder that adds it.
# CTest starts the costliest test first; a fresh clone has no timings of
# its own yet, and there a long test that starts late runs on alone at the
# end while the other processor waits. A cost set here is kept over CTest's
# own timings, so keep it near the seconds a run prints. A GoogleTest
# program's entries take theirs through vyr_tests' PROPERTIES COST.
function(vyr_test_costs)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs test seconds)
    if(NOT seconds MATCHES "^[0-9]+$")
      message(FATAL_ERROR "vyr_test_costs: ${test} takes a number of seconds, not \"${seconds}\"")
    endif()
    set_tests_properties(${test} PROPERTIES COST ${seconds})
  endwhile()
endfunction()
