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

# morv_resources_apart(<target> <sources-variable>)
# Takes the Qt resource files (.qrc) out of the sources in <sources-variable> into an object
# library <target>_resources of their own, whose objects <target> takes (morv_take_resources):
# Ninja orders each custom command of a target, rcc's among them, after every library the target
# links, and each compile of the target after its custom commands, so a target with a resource
# could not start a compile before the layers below it had linked.
function(morv_resources_apart target sources_variable)
  set(sources ${${sources_variable}})
  set(resources ${sources})
  list(FILTER resources INCLUDE REGEX "\\.qrc$")
  list(FILTER sources EXCLUDE REGEX "\\.qrc$")
  if(resources)
    add_library(${target}_resources OBJECT ${resources})
    set_target_properties(${target}_resources PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC ON)
    target_link_libraries(${target}_resources PRIVATE Qt6::Core)
  endif()
  set(${sources_variable} ${sources} PARENT_SCOPE)
endfunction()

function(morv_take_resources target)
  if(TARGET ${target}_resources)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_resources>)
  endif()
endfunction()

# morv_layer(<name> DIRS <dir>... [EXCLUDE <dir or file>...] LINKS <target>...)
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
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}(/|$)")
  endforeach()
  # Every layer is a real library, even before its first source lands.
  set(stub ${CMAKE_BINARY_DIR}/layers/${name}_layer.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Keeps the ${name} library non-empty.\nnamespace { [[maybe_unused]] const int layerAnchor = 0; }\n")
  endif()
  # A sanitizer test tree links the layers as shared libraries (MORV_SHARED_LAYERS): otherwise each
  # test program carries its own copy of all of them, half a gigabyte under the sanitizers. The
  # compile commands stay those of the static build (no export macro, and no second -fPIC: Qt
  # has every user compile position-independent code already), so the compiler cache serves both.
  morv_resources_apart(${name} sources)
  if(MORV_SHARED_LAYERS)
    add_library(${name} SHARED ${sources} ${stub})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "" POSITION_INDEPENDENT_CODE OFF)
  else()
    add_library(${name} STATIC ${sources} ${stub})
  endif()
  morv_take_resources(${name})
  morv_automoc_follows_sources(${name} "${sources}")
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  morv_warnings(${name})
  # The lowest layer that sees Qt Gui and QCoro makes the layers' precompiled header, the lowest
  # that sees Qt Widgets one with the widgets; the layers above each reuse the one below them (the
  # logging layer under both is small and sees neither Gui nor QCoro).
  if(name STREQUAL "morv_core")
    morv_precompiled_headers(${name} LAYERS)
  elseif(name STREQUAL "morv_ui")
    morv_precompiled_headers(${name} WIDGETS)
  elseif(TARGET morv_ui)
    morv_precompiled_headers(${name} REUSE morv_ui)
  elseif(TARGET morv_core)
    morv_precompiled_headers(${name} REUSE morv_core)
  endif()
  # What the include check needs: the layer's folders, the layers below it (those it links and
  # theirs; an interface target such as morv_model stands for the layers it links) and its sources.
  set(below "")
  foreach(link IN LISTS L_LINKS)
    get_property(link_below GLOBAL PROPERTY MORV_LAYER_BELOW_${link})
    get_property(link_is_layer GLOBAL PROPERTY MORV_LAYER_BELOW_${link} SET)
    if(link_is_layer)
      list(APPEND below ${link} ${link_below})
    elseif(TARGET ${link})
      get_target_property(link_type ${link} TYPE)
      if(link_type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(link_links ${link} INTERFACE_LINK_LIBRARIES)
        foreach(inner IN LISTS link_links)
          get_property(inner_below GLOBAL PROPERTY MORV_LAYER_BELOW_${inner})
          get_property(inner_is_layer GLOBAL PROPERTY MORV_LAYER_BELOW_${inner} SET)
          if(inner_is_layer)
            list(APPEND below ${inner} ${inner_below})
          endif()
        endforeach()
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES below)
  set_property(GLOBAL PROPERTY MORV_LAYER_BELOW_${name} "${below}")
  set_property(GLOBAL APPEND PROPERTY MORV_LAYERS ${name})
  set_property(GLOBAL PROPERTY MORV_LAYER_DIRS_${name} "${L_DIRS}")
  set_property(GLOBAL APPEND PROPERTY MORV_LAYER_SOURCES ${sources})
endfunction()

# morv_check_layer_includes()
# After the last morv_layer: before any layer compiles, tools/source/layer_includes.py checks
# that no layer includes a header of a layer above it (an upward include fails the build, in the
# shared-library build as well, whose links would let it pass). It runs again when a source of a
# layer changes, and takes well under a second.
function(morv_check_layer_includes)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  get_property(layers GLOBAL PROPERTY MORV_LAYERS)
  get_property(sources GLOBAL PROPERTY MORV_LAYER_SOURCES)
  set(arguments "")
  foreach(layer IN LISTS layers)
    get_property(dirs GLOBAL PROPERTY MORV_LAYER_DIRS_${layer})
    get_property(below GLOBAL PROPERTY MORV_LAYER_BELOW_${layer})
    string(REPLACE ";" "," dirs "${dirs}")
    string(REPLACE ";" "," below "${below}")
    list(APPEND arguments "${layer}=${dirs}:${below}")
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/layers/layer_includes.stamp)
  set(script ${CMAKE_SOURCE_DIR}/tools/source/layer_includes.py)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${script} --root ${CMAKE_SOURCE_DIR} --stamp ${stamp} ${arguments}
    DEPENDS ${script} ${sources}
    COMMENT "Checking that no layer includes a layer above it"
    VERBATIM)
  add_custom_target(morv_layer_includes DEPENDS ${stamp})
  foreach(layer IN LISTS layers)
    add_dependencies(${layer} morv_layer_includes)
  endforeach()
endfunction()

# morv_codec_library(<name>)
# The records, their JSON form and their documents alone, as one static library: what the fuzz
# programs and the thread-sanitizer tests run, without the layers above. Shared type sources that
# reach into the string catalogue (generated by its own layer) stay out.
function(morv_codec_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/core/types/*.cpp ${CMAKE_SOURCE_DIR}/src/core/types/*.h
       ${CMAKE_SOURCE_DIR}/src/model/*.cpp ${CMAKE_SOURCE_DIR}/src/model/*.h)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} catalogue REGEX "#include \"strings/")
    if(catalogue)
      list(REMOVE_ITEM sources ${source})
    endif()
  endforeach()
  add_library(${name} STATIC ${sources})
  morv_automoc_follows_sources(${name} "${sources}")
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_include_directories(${name} SYSTEM PUBLIC ${RAPIDJSON_INCLUDE_DIRS})
  target_link_libraries(${name} PUBLIC Qt6::Core pugixml::pugixml)
  morv_warnings(${name})
  morv_precompiled_headers(${name} CODEC)
endfunction()

# morv_precompiled_headers(<target> CODEC|LAYERS|WIDGETS|TESTS|REUSE <donor>)
# With MORV_PRECOMPILED_HEADERS, the headers of the libraries that most sources include, parsed
# once: CODEC (Qt Core and the standard library) for the codec sources on their own
# (morv_codec_library), LAYERS (those, QColor and QCoro's task) for the lowest layer, WIDGETS
# (those and the common Qt Widgets) for the user interface layer, TESTS (those, Qt Test and
# GoogleTest) for the test support library. Every other target reuses one of them (REUSE
# <donor>), built with the donor's compile options: a target whose options differ in what the
# headers see would reject it (-Winvalid-pch, an error here). The test tree's three take about
# 0.5 GB and cut the layers' compile time by a fifth to a half, the test sources' by a fifth
# (what they cost is what they instantiate). Only headers of the libraries, which change
# with the machine and never with our sources: a change of ours never rebuilds a precompiled
# header, and a source that forgets an include of its own still fails the builds without them
# (the Release and bench trees).
function(morv_precompiled_headers target kind)
  if(NOT MORV_PRECOMPILED_HEADERS)
    return()
  endif()
  set(core <algorithm> <array> <functional> <map> <memory> <optional> <stdexcept> <string>
      <utility> <variant> <vector>
      <QByteArray> <QDateTime> <QHash> <QList> <QLocale> <QMap> <QMetaType> <QObject> <QPointer>
      <QSet> <QString> <QStringList> <QVariant>)
  set(layers ${core} <QColor> <QCoro/QCoroTask>)
  set(widgets <QApplication> <QComboBox> <QHBoxLayout> <QImage> <QLabel> <QLineEdit> <QPushButton>
      <QVBoxLayout> <QWidget>)
  if(kind STREQUAL "CODEC")
    target_precompile_headers(${target} PRIVATE ${core})
  elseif(kind STREQUAL "LAYERS")
    target_precompile_headers(${target} PRIVATE ${layers})
  elseif(kind STREQUAL "WIDGETS")
    target_precompile_headers(${target} PRIVATE ${layers} ${widgets})
  elseif(kind STREQUAL "TESTS")
    target_precompile_headers(${target} PRIVATE ${layers} ${widgets} <QSignalSpy> <QTest> <gtest/gtest.h>)
  elseif(kind STREQUAL "REUSE")
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
  else()
    message(FATAL_ERROR "morv_precompiled_headers: CODEC, LAYERS, WIDGETS, TESTS or REUSE <donor>, not ${kind}")
  endif()
endfunction()
