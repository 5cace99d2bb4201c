# Who may include whom, checked by the build before the core is compiled:
#   files/ <- settings/, launch/;  language/ <- settings/;  dialog/ -> all.
# Nothing below dialog/ sees Qt Widgets, nor do the core's tests and their
# support. The compiler already refuses <QWidget> there (Widgets is not on
# their include path); this also catches <QtWidgets/QWidget>, which Qt's
# common include folder would let through.
#
#   cmake -DROOT=<project folder> -DSTAMP=<file touched when all is well> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

# The folders of src/ each layer may include besides its own; dialog/ and
# main.cpp may include every one.
set(may_include_files)
set(may_include_language)
set(may_include_launch files)
set(may_include_settings files language)
set(layers files language launch settings)
set(without_widgets tests/unit tests/support/core)
foreach(layer IN LISTS layers)
  list(APPEND without_widgets src/${layer})
endforeach()

set(faults)
foreach(folder IN LISTS without_widgets)
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  string(REGEX REPLACE "^src/" "" layer ${folder})
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name ${ROOT} ${source})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" ignored "${line}")
      set(header "${CMAKE_MATCH_1}")
      if(header MATCHES "^QtWidgets(/|$)")
        list(APPEND faults "${name} includes <${header}>: no Qt Widgets here")
      endif()
      if(NOT layer IN_LIST layers OR NOT header MATCHES "^([a-z]+)/")
        continue()
      endif()
      set(included ${CMAKE_MATCH_1})
      if(IS_DIRECTORY ${ROOT}/src/${included} AND NOT included STREQUAL layer AND
         NOT included IN_LIST may_include_${layer})
        set(allowed ${layer} ${may_include_${layer}})
        list(JOIN allowed "/, " allowed)
        list(APPEND faults "${name} includes ${header}: ${layer}/ may include ${allowed}/ only")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Layers crossed:\n  ${text}")
endif()
file(TOUCH ${STAMP})
