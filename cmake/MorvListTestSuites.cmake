# Run after each link of a test program (cmake/MorvTestRegistration.cmake): lists its tests and
# writes the CTest entries: one per few small suites, per suite, per shard of a large suite, or
# per test of a suite that needs a fresh process for each.
#
#   PROGRAM, EXECUTABLE, WORKING_DIRECTORY, CTEST_FILE, RESULTS, OWN_PROCESS (a regex, may be
#   empty), TESTS_PER_SHARD (0 or empty: suites are never split), TESTS_PER_ENTRY (the least
#   number of tests small suites are gathered to; 1 or empty: a suite per entry), SUITE_SECONDS
#   (a table of "<program> <suite> <seconds>" lines: tests/suite-seconds.txt)
#
# Each entry's COST is the seconds its suites took (in the last run, else in the table, else a
# tenth of a second per test): CTest starts the dearest entries first, so that the longest suite
# does not start last and hold up the end of the run. A build that has not run yet has no
# record of its own (CTestCostData.txt), and the table stands in for it.

# Listing must not fail for a leak at exit, and needs no display.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
set(ENV{QT_QPA_PLATFORM} "offscreen")
execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests
                WORKING_DIRECTORY ${WORKING_DIRECTORY}
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status
                TIMEOUT 120)
if(NOT status EQUAL 0)
  file(REMOVE ${CTEST_FILE})
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${errors}\n${listing}")
endif()

if(NOT TESTS_PER_SHARD)
  set(TESTS_PER_SHARD 0)
endif()
if(NOT TESTS_PER_ENTRY)
  set(TESTS_PER_ENTRY 1)
endif()

# Suite lines end in "." (a typed suite's comment follows); test lines are indented. Disabled
# tests are listed too, but GoogleTest does not run them unless asked: they count for nothing.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "[ ]+#.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(_tests_${suite} "")
  elseif(line MATCHES "^  ([^ ].*)$" AND suite)
    set(test "${CMAKE_MATCH_1}")
    if(NOT test MATCHES "^DISABLED_" AND NOT suite MATCHES "^DISABLED_")
      list(APPEND _tests_${suite} "${test}")
    endif()
  endif()
endforeach()

set(content "# Written by cmake/MorvListTestSuites.cmake after ${PROGRAM} was linked.\n")
set(entries 0)
set(total 0)
macro(add_entry name filter xml environment cost)
  string(APPEND content
         "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==]\n"
         "         [==[--gtest_output=xml:${RESULTS}/${xml}.xml]==])\n"
         "set_tests_properties([==[${name}]==] PROPERTIES\n"
         "  WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==] LABELS ${PROGRAM} TIMEOUT 600 COST ${cost}\n"
         "  ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen${environment}]==])\n")
  math(EXPR entries "${entries} + 1")
endmacro()

# How long each suite took: in the table, overridden by the reports the last run left. A slow
# suite gets an entry of its own, so that it does not hold up the small suites it would have been
# gathered with.
if(SUITE_SECONDS AND EXISTS "${SUITE_SECONDS}")
  file(STRINGS "${SUITE_SECONDS}" table_lines REGEX "^${PROGRAM} ")
  foreach(line IN LISTS table_lines)
    if(line MATCHES "^[^ ]+ ([^ ]+) ([0-9.]+)$")
      set(_seconds_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endif()
  endforeach()
endif()
file(GLOB reports ${RESULTS}/*.xml)
foreach(report IN LISTS reports)
  file(STRINGS ${report} suite_lines REGEX "<testsuite name=")
  foreach(line IN LISTS suite_lines)
    if(line MATCHES "<testsuite name=\"([^\"]+)\".* time=\"([0-9.]+)")
      set(_seconds_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endif()
  endforeach()
endforeach()
set(SLOW_SECONDS 5)
# The cost of <count> tests of <suite>, in tenths of a second (CMake's arithmetic is integral).
macro(suite_tenths suite count out)
  if(DEFINED _seconds_${suite})
    # "12.34" and "12" alike: whole seconds and the first decimal, if any.
    if("${_seconds_${suite}}" MATCHES "^([0-9]+)\\.([0-9])")
      set(${out} "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    elseif("${_seconds_${suite}}" MATCHES "^([0-9]+)")
      set(${out} "${CMAKE_MATCH_1}0")
    else()
      set(${out} 0)
    endif()
    math(EXPR ${out} "${${out}} + 0")
  else()
    set(${out} ${count})
  endif()
endmacro()
macro(tenths_as_seconds tenths out)
  math(EXPR _whole "${tenths} / 10")
  math(EXPR _tenth "${tenths} % 10")
  set(${out} "${_whole}.${_tenth}")
endmacro()

# Small suites, in the order GoogleTest lists them (by source file, mostly), share an entry until
# it holds TESTS_PER_ENTRY tests: "<program>:<first suite>+<how many more>".
set(pending "")
set(pending_count 0)
set(pending_tenths 0)
macro(flush_pending)
  list(LENGTH pending pending_suites)
  if(pending_suites GREATER 0)
    list(GET pending 0 first)
    string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" first_file "${first}")
    list(TRANSFORM pending APPEND ".*" OUTPUT_VARIABLE patterns)
    string(JOIN ":" filter ${patterns})
    tenths_as_seconds(${pending_tenths} cost)
    if(pending_suites EQUAL 1)
      add_entry("${PROGRAM}:${first}" "${filter}" "${first_file}" "" ${cost})
    else()
      math(EXPR more "${pending_suites} - 1")
      add_entry("${PROGRAM}:${first}+${more}" "${filter}" "${first_file}+${more}" "" ${cost})
    endif()
  endif()
  set(pending "")
  set(pending_count 0)
  set(pending_tenths 0)
endmacro()

foreach(suite IN LISTS suites)
  list(LENGTH _tests_${suite} count)
  if(count EQUAL 0)
    continue()
  endif()
  math(EXPR total "${total} + ${count}")
  string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" file_name "${suite}")
  suite_tenths(${suite} ${count} tenths)
  if((OWN_PROCESS AND suite MATCHES "${OWN_PROCESS}") OR suite MATCHES "InOwnProcess$")
    flush_pending()
    math(EXPR each "${tenths} / ${count}")
    tenths_as_seconds(${each} cost)
    foreach(test IN LISTS _tests_${suite})
      string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" test_file "${test}")
      add_entry("${PROGRAM}:${suite}.${test}" "${suite}.${test}" "${file_name}.${test_file}" "" ${cost})
    endforeach()
  elseif(TESTS_PER_SHARD GREATER 0 AND count GREATER TESTS_PER_SHARD)
    flush_pending()
    math(EXPR shards "(${count} + ${TESTS_PER_SHARD} - 1) / ${TESTS_PER_SHARD}")
    math(EXPR last "${shards} - 1")
    math(EXPR each "${tenths} / ${shards}")
    tenths_as_seconds(${each} cost)
    foreach(index RANGE ${last})
      math(EXPR shown "${index} + 1")
      add_entry("${PROGRAM}:${suite}#${shown}/${shards}" "${suite}.*" "${file_name}.shard${shown}"
                ";GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}" ${cost})
    endforeach()
  elseif(DEFINED _seconds_${suite} AND _seconds_${suite} GREATER_EQUAL SLOW_SECONDS)
    flush_pending()
    tenths_as_seconds(${tenths} cost)
    add_entry("${PROGRAM}:${suite}" "${suite}.*" "${file_name}" "" ${cost})
  else()
    list(APPEND pending "${suite}")
    math(EXPR pending_count "${pending_count} + ${count}")
    math(EXPR pending_tenths "${pending_tenths} + ${tenths}")
    if(pending_count GREATER_EQUAL TESTS_PER_ENTRY)
      flush_pending()
    endif()
  endif()
endforeach()
flush_pending()

file(WRITE ${CTEST_FILE} "${content}")
message(STATUS "${PROGRAM}: ${total} tests in ${entries} CTest entries")
