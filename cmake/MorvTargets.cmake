# Warnings are errors for our own code only; Qt and the other libraries come in as system headers.
function(morv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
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
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  morv_warnings(${name})
endfunction()
