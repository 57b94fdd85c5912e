# morv_test_suites(<program> [OWN_PROCESS <suite-regex>...])
#
# Registers a GoogleTest program with CTest as a process per suite or per few suites, instead of
# one per test: a sanitizer build spends most of a second starting each process, which for a
# thousand tests was most of the run. An entry runs one suite, "<program>:<suite>", or small
# suites next to each other until it holds MORV_TESTS_PER_ENTRY tests that took
# MORV_SECONDS_PER_ENTRY seconds in the last run, "<program>:<first>+<more>". A test of at least
# 4 s in a suite of several runs apart, "<program>:<suite>.<test>".
# A suite of more than MORV_TESTS_PER_SHARD tests is split into shards of GoogleTest's own
# (GTEST_TOTAL_SHARDS), "<program>:<suite>#<i>/<n>", so that no single entry holds up the others.
# Suites whose tests each need a fresh process match one of the OWN_PROCESS regular expressions
# (or end in "InOwnProcess"), and get one entry per test, "<program>:<suite>.<test>".
#
# Each entry writes GoogleTest's XML report to <build>/test-results/<program>/: scripts/test and
# scripts/test-summary read them to name every failed test and the reason of every skipped one.
#
# The tests are listed after each link, as gtest_discover_tests does, by
# cmake/MorvListTestSuites.cmake.
set(_morv_list_suites_script ${CMAKE_CURRENT_LIST_DIR}/MorvListTestSuites.cmake)

function(morv_test_suites program)
  cmake_parse_arguments(T "" "" "OWN_PROCESS" ${ARGN})
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${program}_suites.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${program}_include.cmake)
  set(results ${CMAKE_BINARY_DIR}/test-results/${program})
  string(REPLACE ";" "|" own_process "${T_OWN_PROCESS}")
  add_custom_command(TARGET ${program} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
            -D PROGRAM=${program}
            -D EXECUTABLE=$<TARGET_FILE:${program}>
            -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}
            -D CTEST_FILE=${ctest_file}
            -D RESULTS=${results}
            -D OWN_PROCESS=${own_process}
            -D TESTS_PER_SHARD=${MORV_TESTS_PER_SHARD}
            -D TESTS_PER_ENTRY=${MORV_TESTS_PER_ENTRY}
            -D SECONDS_PER_ENTRY=${MORV_SECONDS_PER_ENTRY}
            -D SUITE_SECONDS=${CMAKE_SOURCE_DIR}/tests/suite-seconds.txt
            -P ${_morv_list_suites_script}
    BYPRODUCTS ${ctest_file}
    VERBATIM)
  file(WRITE ${include_file}
       "if(EXISTS \"${ctest_file}\")\n"
       "  include(\"${ctest_file}\")\n"
       "else()\n"
       "  add_test(${program}_NOT_BUILT ${program}_NOT_BUILT)\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
