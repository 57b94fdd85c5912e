# Run after each link of a test program (cmake/MorvTestRegistration.cmake): lists its tests and
# writes the CTest entries: one per few small suites, per suite, per shard of a large suite, per
# slow test of a suite, or per test of a suite that needs a fresh process for each.
#
#   PROGRAM, EXECUTABLE, WORKING_DIRECTORY, CTEST_FILE, RESULTS, OWN_PROCESS (a regex, may be
#   empty), TESTS_PER_SHARD (0 or empty: suites are never split), TESTS_PER_ENTRY (the least
#   number of tests small suites are gathered to; 1 or empty: a suite per entry),
#   SECONDS_PER_ENTRY (and the least seconds they took; 0 or empty: tests only), SUITE_SECONDS
#   (a table of "<program> <suite> <seconds>" and "<program> <suite>.<test> <seconds>" lines:
#   tests/suite-seconds.txt)
#
# Each entry's COST is the seconds its tests took (in the last run, else in the table, else a
# tenth of a second per test): CTest starts the dearest entries first, so that the longest suite
# does not start last and hold up the end of the run. A build that has not run yet has no
# record of its own (CTestCostData.txt), and the table stands in for it. A test of at least 4 s
# in a suite of several runs in an entry of its own, "<program>:<suite>.<test>", beside the rest
# of its suite.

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
if(SECONDS_PER_ENTRY)
  math(EXPR entry_ms "${SECONDS_PER_ENTRY} * 1000")
else()
  set(entry_ms 0)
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

# How long each suite and each slow test took, in milliseconds (CMake's arithmetic is integral):
# in the table, overridden by the reports the last run left (a suite's tests added up over every
# report, its shards' and its split-out tests' alike). A slow suite gets an entry of its own, so
# that it does not hold up the small suites it would have been gathered with; a slow test of a
# suite of several gets one too, so that the suite's slow tests run beside each other.
macro(as_milliseconds text out)
  if("${text}" MATCHES "^([0-9]+)\\.([0-9]*)")
    string(SUBSTRING "${CMAKE_MATCH_2}000" 0 3 _fraction)
    math(EXPR ${out} "${CMAKE_MATCH_1} * 1000 + 1${_fraction} - 1000")
  elseif("${text}" MATCHES "^([0-9]+)$")
    math(EXPR ${out} "${CMAKE_MATCH_1} * 1000")
  else()
    set(${out} 0)
  endif()
endmacro()
if(SUITE_SECONDS AND EXISTS "${SUITE_SECONDS}")
  file(STRINGS "${SUITE_SECONDS}" table_lines REGEX "^${PROGRAM} ")
  foreach(line IN LISTS table_lines)
    if(line MATCHES "^[^ ]+ ([^ .]+)\\.([^ ]+) ([0-9.]+)$")
      as_milliseconds("${CMAKE_MATCH_3}" _ms_${CMAKE_MATCH_1}.${CMAKE_MATCH_2})
    elseif(line MATCHES "^[^ ]+ ([^ ]+) ([0-9.]+)$")
      as_milliseconds("${CMAKE_MATCH_2}" _ms_${CMAKE_MATCH_1})
    endif()
  endforeach()
endif()
file(GLOB reports ${RESULTS}/*.xml)
set(reported_suites "")
foreach(report IN LISTS reports)
  file(STRINGS ${report} case_lines REGEX "<testcase name=")
  foreach(line IN LISTS case_lines)
    if(line MATCHES "<testcase name=\"([^\"]+)\".* time=\"([0-9.]+)\".* classname=\"([^\"]+)\"")
      set(_case "${CMAKE_MATCH_1}")
      set(_suite "${CMAKE_MATCH_3}")
      as_milliseconds("${CMAKE_MATCH_2}" _ms)
      if(NOT DEFINED _reported_${_suite})
        list(APPEND reported_suites "${_suite}")
        set(_reported_${_suite} 0)
      endif()
      math(EXPR _reported_${_suite} "${_reported_${_suite}} + ${_ms}")
      set(_ms_${_suite}.${_case} ${_ms})
    endif()
  endforeach()
endforeach()
foreach(suite IN LISTS reported_suites)
  set(_ms_${suite} ${_reported_${suite}})
endforeach()
set(SLOW_MS 5000)
set(SPLIT_MS 4000)
# The cost of <count> tests of <suite>, in milliseconds: a tenth of a second per test when it never ran.
macro(suite_ms suite count out)
  if(DEFINED _ms_${suite})
    set(${out} ${_ms_${suite}})
  else()
    math(EXPR ${out} "${count} * 100")
  endif()
endmacro()
macro(ms_as_seconds ms out)
  math(EXPR _whole "${ms} / 1000")
  math(EXPR _tenth "${ms} % 1000 / 100")
  set(${out} "${_whole}.${_tenth}")
endmacro()

# Small suites, in the order GoogleTest lists them (by source file, mostly), share an entry until
# it holds TESTS_PER_ENTRY tests that took SECONDS_PER_ENTRY (a sanitizer process costs about
# half a second of processor time to start and end, which for entries of a second or two was a
# fifth of the run): "<program>:<first suite>+<how many more>". The tests of theirs
# that run in entries of their own are left out ("-<suite>.<test>" in the filter).
set(pending "")
set(pending_count 0)
set(pending_ms 0)
set(pending_apart "")
macro(flush_pending)
  list(LENGTH pending pending_suites)
  if(pending_suites GREATER 0)
    list(GET pending 0 first)
    string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" first_file "${first}")
    list(TRANSFORM pending APPEND ".*" OUTPUT_VARIABLE patterns)
    string(JOIN ":" filter ${patterns})
    if(pending_apart)
      string(JOIN ":" apart ${pending_apart})
      string(APPEND filter "-${apart}")
    endif()
    ms_as_seconds(${pending_ms} cost)
    if(pending_suites EQUAL 1)
      add_entry("${PROGRAM}:${first}" "${filter}" "${first_file}" "" ${cost})
    else()
      math(EXPR more "${pending_suites} - 1")
      add_entry("${PROGRAM}:${first}+${more}" "${filter}" "${first_file}+${more}" "" ${cost})
    endif()
  endif()
  set(pending "")
  set(pending_count 0)
  set(pending_ms 0)
  set(pending_apart "")
endmacro()

foreach(suite IN LISTS suites)
  list(LENGTH _tests_${suite} count)
  if(count EQUAL 0)
    continue()
  endif()
  math(EXPR total "${total} + ${count}")
  string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" file_name "${suite}")
  suite_ms(${suite} ${count} ms)
  if((OWN_PROCESS AND suite MATCHES "${OWN_PROCESS}") OR suite MATCHES "InOwnProcess$")
    flush_pending()
    math(EXPR each "${ms} / ${count}")
    ms_as_seconds(${each} cost)
    foreach(test IN LISTS _tests_${suite})
      string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" test_file "${test}")
      add_entry("${PROGRAM}:${suite}.${test}" "${suite}.${test}" "${file_name}.${test_file}" "" ${cost})
    endforeach()
  elseif(TESTS_PER_SHARD GREATER 0 AND count GREATER TESTS_PER_SHARD)
    flush_pending()
    math(EXPR shards "(${count} + ${TESTS_PER_SHARD} - 1) / ${TESTS_PER_SHARD}")
    math(EXPR last "${shards} - 1")
    math(EXPR each "${ms} / ${shards}")
    ms_as_seconds(${each} cost)
    foreach(index RANGE ${last})
      math(EXPR shown "${index} + 1")
      add_entry("${PROGRAM}:${suite}#${shown}/${shards}" "${suite}.*" "${file_name}.shard${shown}"
                ";GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}" ${cost})
    endforeach()
  else()
    # The slow tests of a suite of several run apart, "<program>:<suite>.<test>"; the rest as a suite.
    set(apart "")
    if(count GREATER 1)
      foreach(test IN LISTS _tests_${suite})
        if(DEFINED _ms_${suite}.${test} AND _ms_${suite}.${test} GREATER_EQUAL SPLIT_MS)
          string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" test_file "${test}")
          ms_as_seconds(${_ms_${suite}.${test}} cost)
          add_entry("${PROGRAM}:${suite}.${test}" "${suite}.${test}" "${file_name}.${test_file}" "" ${cost})
          list(APPEND apart "${suite}.${test}")
          math(EXPR count "${count} - 1")
          if(ms GREATER _ms_${suite}.${test})
            math(EXPR ms "${ms} - ${_ms_${suite}.${test}}")
          else()
            set(ms 0)
          endif()
        endif()
      endforeach()
    endif()
    if(count EQUAL 0)
      continue()
    elseif(ms GREATER_EQUAL SLOW_MS)
      flush_pending()
      ms_as_seconds(${ms} cost)
      set(filter "${suite}.*")
      if(apart)
        string(JOIN ":" excluded ${apart})
        string(APPEND filter "-${excluded}")
      endif()
      add_entry("${PROGRAM}:${suite}" "${filter}" "${file_name}" "" ${cost})
    else()
      list(APPEND pending "${suite}")
      list(APPEND pending_apart ${apart})
      math(EXPR pending_count "${pending_count} + ${count}")
      math(EXPR pending_ms "${pending_ms} + ${ms}")
      if(pending_count GREATER_EQUAL TESTS_PER_ENTRY AND pending_ms GREATER_EQUAL entry_ms)
        flush_pending()
      endif()
    endif()
  endif()
endforeach()
flush_pending()

file(WRITE ${CTEST_FILE} "${content}")
message(STATUS "${PROGRAM}: ${total} tests in ${entries} CTest entries")
