# Writes the whole checker (library, crater checker, Linux platform layer) as
# one C++ source that compiles on its own:
#
#   cmake -DSOURCE_DIR=<project> -DOUTPUT=<file> -P tools/single_file.cmake
#
# Headers come first, in the order they depend on each other, then the
# sources; the project's own #include lines are dropped, system ones kept.
cmake_minimum_required(VERSION 3.25)

set(headers
  platform/cp866.h
  platform/console.h
  platform/files.h
  platform/process.h
  platform/terminal_text.h
  checking/bounded_text.h
  checking/char_set.h
  checking/blank_scan.h
  checking/verdict.h
  checking/check_stream.h
  checking/check_files.h
  checking/finish_check.h
  checking/report.h
  checking/startup.h
  checking/integer_syntax.h
  craters/crater_table.h
  craters/nesting.h
  craters/crater_check.h)
set(sources
  platform/cp866.cpp
  platform/terminal_text.cpp
  platform/linux/console.cpp
  platform/linux/files.cpp
  platform/linux/process.cpp
  checking/bounded_text.cpp
  checking/check_files.cpp
  checking/check_stream.cpp
  checking/finish_check.cpp
  checking/integer_syntax.cpp
  checking/report.cpp
  checking/startup.cpp
  checking/tokens.cpp
  checking/verdict.cpp
  craters/crater_check.cpp
  craters/crater_table.cpp
  craters/nesting.cpp
  craters/main.cpp)

# A file left out of the lists would leave the single source incomplete.
file(GLOB_RECURSE present RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/checking/*.h ${SOURCE_DIR}/checking/*.cpp
  ${SOURCE_DIR}/craters/*.h ${SOURCE_DIR}/craters/*.cpp
  ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp)
list(FILTER present EXCLUDE REGEX "^platform/standin/")
foreach(file ${present})
  if(NOT file IN_LIST headers AND NOT file IN_LIST sources)
    message(FATAL_ERROR "tools/single_file.cmake does not list ${file}")
  endif()
endforeach()

set(text "// The crater checker in one source file, generated from its sources; edit\n")
string(APPEND text "// those, not this. Build: g++ -std=c++20 -O2 -o check check.cpp\n")
foreach(file ${headers} ${sources})
  file(READ ${SOURCE_DIR}/${file} content)
  string(PREPEND content "\n")
  string(REGEX REPLACE "\n#pragma once\n" "\n" content "${content}")
  string(REGEX REPLACE "\n#include \"[^\"\n]*\"" "" content "${content}")
  string(APPEND text "\n// ---- ${file} ----${content}")
endforeach()
file(WRITE ${OUTPUT} "${text}")
