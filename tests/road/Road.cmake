# The road test (tests/road/README.md): the real console of this build under a virtual X server of
# its own, against the test controller as a process of its own. One CTest entry, labelled "road";
# registered once every target is known (the controller program is made in another folder).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
function(morv_road_test python)
  if(NOT TARGET morv_test_controller OR NOT TARGET morv_console)
    message(STATUS "The road test needs morv_console and morv_test_controller: not registered")
    return()
  endif()
  add_test(NAME road
    COMMAND ${python} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/road.py
      --console $<TARGET_FILE:morv_console>
      --controller $<TARGET_FILE:morv_test_controller>
      --output ${CMAKE_BINARY_DIR}/test-output/road
      --work ${CMAKE_BINARY_DIR}/tests/road-work
      --results ${CMAKE_BINARY_DIR}/test-results/road/road.xml)
  # The longest entry starts first, beside the others; its four walks run at once, each with a
  # console or two and a controller (PROCESSORS keeps CTest from starting as many other entries
  # beside it); the timeout only ends a hung console.
  set_tests_properties(road PROPERTIES LABELS road COST 1000 PROCESSORS 4 TIMEOUT 600)
endfunction()
# A deferred call reads its arguments when it runs: the interpreter found here is written in now.
cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL morv_road_test [[${Python3_EXECUTABLE}]])")
