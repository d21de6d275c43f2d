# Libraries and test suites are built from the files found in their folders, so a
# new source file needs no edit here.

# noctaro_glob(<out-var> <base-dir> <subdir>...): every .cpp below the given subfolders.
function(noctaro_glob out base)
  set(files)
  foreach(d IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${base}/${d}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# noctaro_library(<name> SOURCES ... [LIBS ...] [QT]): a static library; an empty
# folder still yields a linkable target.
function(noctaro_library name)
  cmake_parse_arguments(A "QT" "" "SOURCES;LIBS" ${ARGN})
  if(NOT A_SOURCES)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// no sources yet\n")
    set(A_SOURCES "${stub}")
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  if(A_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  endif()
endfunction()

# Above zero, a suite marked SHARDED runs as this many processes of many tests each
# instead of one process per test. Under the sanitizers starting a process costs
# seconds, more than most tests, so the sanitizer build of CI sets it; the release
# build keeps one process per test.
set(NOCTARO_TEST_SHARDS 0 CACHE STRING "Processes per SHARDED test suite (0: one per test)")

# The sanitizer options of one test, as entries of its ENVIRONMENT, so that one
# parallel CTest run checks every test with its own options. A finding fails the
# test at once with a stack trace. Qt and the system libraries keep allocations
# for the life of the process, so the interface tests (label gui) are checked for
# memory errors, not for leaks; LeakSanitizer's tracer can crash at exit beside
# PoCL's worker threads, so the cases on the OpenCL device ("OnDevice." in the
# name) are too. The others are checked for leaks, less PoCL's and LLVM's own
# (tests/lsan.supp).
function(noctaro_sanitizer_environment out name labels)
  set(env "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
  if("gui" IN_LIST labels OR name MATCHES "OnDevice\\.")
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  else()
    list(APPEND env "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
                    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  endif()
  set(${out} ${env} PARENT_SCOPE)
endfunction()

# noctaro_sanitized_tests(): in a sanitizer build, every test of the calling folder
# gets its sanitizer options; called once at the end of each folder that adds tests.
# Tests discovered at test time (a sanitizer build without NOCTARO_TEST_SHARDS) take
# the options from the caller's environment.
function(noctaro_sanitized_tests)
  if(NOT NOCTARO_SANITIZE)
    return()
  endif()
  get_directory_property(tests TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} LABELS labels)
    noctaro_sanitizer_environment(env ${test} "${labels}")
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${env})
  endforeach()
endfunction()

# noctaro_test_suite(<name> DIRS ... LIBS ... LABEL <label> [MAIN gtest|core|gui]
# [EXCLUDE <regex>] [SHARDED [SECONDS <s>] [ALONE <gtest filter> <s>...]]): one test
# program for every .cpp under tests/<dir> but those whose path matches EXCLUDE.
# SHARDED: its tests do not depend on running alone; the ALONE filters (plain
# patterns, no "-") name its longest tests, which then run as processes of their own
# so no shard waits on them. The seconds, of each ALONE process and of all the
# shards together, are what they take under the sanitizers: CTest starts the
# longest processes first on a fresh clone, which has no times of its own yet, so
# the run does not end on one long process started last.
function(noctaro_test_suite name)
  cmake_parse_arguments(A "SHARDED" "LABEL;MAIN;EXCLUDE;SECONDS" "DIRS;LIBS;ALONE" ${ARGN})
  noctaro_glob(srcs "${PROJECT_SOURCE_DIR}/tests" ${A_DIRS})
  if(A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${A_EXCLUDE}")
  endif()
  if(NOT srcs)
    return()
  endif()
  set(exe noctaro_${name}_tests)
  add_executable(${exe} ${srcs})
  target_include_directories(${exe} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${exe} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock noctaro_testsupport)
  if(A_MAIN STREQUAL "core")
    target_sources(${exe} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/core_test_main.cpp")
    target_link_libraries(${exe} PRIVATE Qt6::Core)
    set_target_properties(${exe} PROPERTIES AUTOMOC ON)
  elseif(A_MAIN STREQUAL "gui")
    target_sources(${exe} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/gui_test_main.cpp")
    target_link_libraries(${exe} PRIVATE Qt6::Widgets Qt6::Test)
    set_target_properties(${exe} PROPERTIES AUTOMOC ON)
  else()
    target_link_libraries(${exe} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${exe} PRIVATE
    NOCTARO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    NOCTARO_TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
  if(A_SHARDED AND NOCTARO_TEST_SHARDS GREATER 0)
    if(NOT A_SECONDS)
      set(A_SECONDS 0)
    endif()
    noctaro_shard_tests(${exe} ${A_LABEL} ${A_SECONDS} ${A_ALONE})
    return()
  endif()
  # A sanitized Debug program runs several times slower: the limit only catches hangs.
  set(timeout 300)
  if(NOCTARO_SANITIZE)
    set(timeout 900)
  endif()
  gtest_discover_tests(${exe}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${A_LABEL} TIMEOUT ${timeout} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# The shards of one suite, and its cases on the OpenCL device apart from them: they
# run with other sanitizer options, chosen by "OnDevice." in the name.
function(noctaro_shard_tests exe label seconds)
  set(apart "*OnDevice.*")
  set(n 0)
  set(alone ${ARGN})
  list(LENGTH alone count)
  while(n LESS count)
    list(GET alone ${n} filter)
    math(EXPR i "${n} + 1")
    list(GET alone ${i} cost)
    math(EXPR i "${n} / 2")
    add_test(NAME ${exe}_alone${i} COMMAND ${exe} WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    set_tests_properties(${exe}_alone${i} PROPERTIES LABELS ${label} TIMEOUT 3000 COST ${cost}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_FILTER=${filter}")
    string(APPEND apart ":${filter}")
    math(EXPR n "${n} + 2")
  endwhile()
  math(EXPR last "${NOCTARO_TEST_SHARDS} - 1")
  math(EXPR cost "${seconds} / ${NOCTARO_TEST_SHARDS}")
  foreach(i RANGE ${last})
    add_test(NAME ${exe}_shard${i} COMMAND ${exe} WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    set_tests_properties(${exe}_shard${i} PROPERTIES LABELS ${label} TIMEOUT 3000 COST ${cost}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${NOCTARO_TEST_SHARDS};GTEST_SHARD_INDEX=${i};GTEST_FILTER=-${apart}")
  endforeach()
  add_test(NAME ${exe}_OnDevice.all COMMAND ${exe} WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  set_tests_properties(${exe}_OnDevice.all PROPERTIES LABELS ${label} TIMEOUT 3000
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_FILTER=*OnDevice.*")
endfunction()
