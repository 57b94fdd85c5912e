# String catalogue: the accessors of Types::ApplicationStrings are generated from the neutral
# table at build time; the tables are compiled in as resources (ApplicationStrings.qrc, picked up
# with the layer's sources).

set(_strings_dir ${CMAKE_SOURCE_DIR}/src/strings)
set(_strings_gen ${CMAKE_BINARY_DIR}/generated/strings)
file(MAKE_DIRECTORY ${_strings_gen})

add_executable(morv_string_accessor_generator ${CMAKE_SOURCE_DIR}/tools/strings/GenerateStringAccessors.cpp)
target_include_directories(morv_string_accessor_generator SYSTEM PRIVATE ${RAPIDJSON_INCLUDE_DIRS})
set_target_properties(morv_string_accessor_generator PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
morv_warnings(morv_string_accessor_generator)

add_custom_command(
  OUTPUT ${_strings_gen}/ApplicationStringsAccessors.h ${_strings_gen}/ApplicationStringsAccessors.cpp
         ${_strings_gen}/ApplicationStringsAccessorList.inc
  # The generator is a build tool: a sanitizer build must not fail it for leaks at exit.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:morv_string_accessor_generator> ${_strings_dir}/ApplicationStrings.json ${_strings_gen}
  DEPENDS morv_string_accessor_generator ${_strings_dir}/ApplicationStrings.json
  COMMENT "Generating the string accessors from ApplicationStrings.json"
  VERBATIM)

set_source_files_properties(${_strings_gen}/ApplicationStringsAccessors.h ${_strings_gen}/ApplicationStringsAccessors.cpp
                            ${_strings_gen}/ApplicationStringsAccessorList.inc
  PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)
target_sources(morv_core PRIVATE ${_strings_gen}/ApplicationStringsAccessors.h ${_strings_gen}/ApplicationStringsAccessors.cpp
                                 ${_strings_gen}/ApplicationStringsAccessorList.inc)
target_include_directories(morv_core PUBLIC ${CMAKE_BINARY_DIR}/generated)

# Uncompressed tables are read in place, without inflating a copy first.
set_source_files_properties(${_strings_dir}/ApplicationStrings.qrc PROPERTIES AUTORCC_OPTIONS "--no-compress")
