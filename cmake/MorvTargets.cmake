# Warnings are errors for our own code only; Qt and the other libraries come in as system headers.
function(morv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# With Ninja, moc reruns only when a header it has already seen changes: a header that the glob
# adds later would never be moc'ed. When the list of sources changes, drop the autogen stamp so
# that moc looks at every header again.
function(morv_automoc_follows_sources target sources)
  set(list_file ${CMAKE_BINARY_DIR}/layers/${target}_sources.txt)
  string(REPLACE ";" "\n" content "${sources}")
  set(old "")
  if(EXISTS ${list_file})
    file(READ ${list_file} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${list_file} "${content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# morv_layer(<name> DIRS <dir>... [EXCLUDE <dir>...] LINKS <target>...)
# One static library per layer, made of every source under its folders.
function(morv_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;LINKS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/")
  endforeach()
  # Every layer is a real library, even before its first source lands.
  set(stub ${CMAKE_BINARY_DIR}/layers/${name}_layer.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Keeps the ${name} library non-empty.\nnamespace { [[maybe_unused]] const int layerAnchor = 0; }\n")
  endif()
  add_library(${name} STATIC ${sources} ${stub})
  morv_automoc_follows_sources(${name} "${sources}")
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  morv_warnings(${name})
endfunction()
