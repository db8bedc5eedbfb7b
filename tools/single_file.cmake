# Writes a checker as one C++ file that compiles on its own:
#
#   cmake -DLIBRARY=<library file> -DSOURCES=<list> [-DINCLUDE_DIRS=<dir;dir...>]
#         [-DPROJECT_DIRS=<dir;dir...>] -DOUTPUT=<file> [-DDEPFILE=<file>]
#         -P single_file.cmake
#
# LIBRARY is the checking library's file for the checker's protocol (written
# by library_file.cmake, installed in share/checking/single-file/); SOURCES,
# the checker's own C++ sources, of which there must be one. The output is
# the library's file, whole, then that source, in which:
#  - an #include <checking/...> (or "checking/...") line is dropped: the
#    library is there already;
#  - an #include "..." that names a file in the including file's folder or,
#    after it, in those of INCLUDE_DIRS that lie in PROJECT_DIRS (the
#    checker's source and binary trees: its own include folders) is
#    replaced by that file, treated the same way, at every line that names
#    it; its #pragma once becomes an include guard;
#  - any other line stays as it is. Nothing of the checker comes before the
#    library, so a #define before the library's include, which the library
#    would have seen when built on its own, is refused.
# #line markers keep __LINE__, __FILE__ and the compiler's messages on the
# checker's own files. No #if is evaluated and no C++ name is read: an
# include that the lines alone cannot settle (a macro's, %:include, one
# continued over lines, one inside a block comment or a raw string literal)
# is refused rather than guessed at.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/one_file_text.cmake)

foreach(variable LIBRARY SOURCES OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "single_file.cmake needs -D${variable}=...")
  endif()
endforeach()

list(LENGTH SOURCES count)
if(NOT count EQUAL 1)
  list(JOIN SOURCES ", " named)
  message(FATAL_ERROR "a one-file checker is made of one C++ source, and this one has ${count}: "
                      "${named}. Move the code of all but the one with main() into headers "
                      "that it includes.")
endif()

# `file` as the one file names it: from the first of PROJECT_DIRS that holds
# it, so that the file names no folder of the machine that wrote it (the
# one-file programs are shipped, and their bytes stay the same wherever they
# were built); as it is when none does.
function(project_name file out)
  foreach(project ${PROJECT_DIRS})
    file(RELATIVE_PATH relative ${project} ${file})
    if(NOT relative MATCHES "^\\.\\.(/|$)" AND NOT IS_ABSOLUTE "${relative}")
      set(${out} ${relative} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} ${file} PARENT_SCOPE)
endfunction()

# The checker's own include folders.
set(own_include_dirs)
foreach(folder ${INCLUDE_DIRS})
  project_name(${folder} relative)
  if(NOT IS_ABSOLUTE "${relative}")
    list(APPEND own_include_dirs ${folder})
  endif()
endforeach()

# Stops, naming the line; the words of the message are ARGN.
function(refuse file number)
  string(CONCAT words ${ARGN})
  message(FATAL_ERROR "${file}:${number}: ${words}")
endfunction()

# The checker's header that `#include "name"` in `from` names, as the
# compiler would find it (`out`, as the compiler would name it, for
# __FILE__), or "".
function(own_header from name out)
  get_filename_component(own_folder ${from} DIRECTORY)
  foreach(folder ${own_folder} ${own_include_dirs})
    if(EXISTS ${folder}/${name} AND NOT IS_DIRECTORY ${folder}/${name})
      set(${out} ${folder}/${name} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

function(line_marker number file out)
  project_name(${file} file)
  string(REPLACE "\\" "\\\\" file "${file}")
  string(REPLACE "\"" "\\\"" file "${file}")
  set(${out} "#line ${number} \"${file}\"" PARENT_SCOPE)
endfunction()

# Whether the library's include has been met yet, in the order of the one file.
set_property(GLOBAL PROPERTY single_file:library_met FALSE)
set_property(GLOBAL PROPERTY single_file:read "")

# The text of `file` (named `label`, as the compiler names it) for the one
# file, in `out`; `stack` holds the headers being written around it.
function(checker_text file label stack out)
  get_filename_component(identity ${file} ABSOLUTE)
  set_property(GLOBAL APPEND PROPERTY single_file:read ${identity})
  one_file_read(${file} lines)
  # A last newline ends the last line; it starts none.
  string(REGEX REPLACE ";$" "" lines "${lines}")
  set(state code)
  set(directive_may_start TRUE)
  set(number 0)
  set(text "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    set(start_state "${state}")
    set(may_start ${directive_may_start})
    one_file_scan("${line}" state hidden)
    set(directive_may_start TRUE)
    if(line MATCHES "${one_file_continued}")
      set(directive_may_start FALSE)
    endif()
    if(hidden)
      refuse("${label}" ${number} "an include inside a block comment or a raw string literal: "
                                "the one-file generator does not guess whether it counts")
    endif()
    if(NOT start_state STREQUAL "code" OR NOT may_start)
      if(line MATCHES "${one_file_hash}[ \t]*include")
        refuse("${label}" ${number} "an include on a line that continues a comment or a line "
                                  "before it, which the one-file generator cannot read")
      endif()
      string(APPEND text "${line}\n")
      continue()
    endif()
    if(line MATCHES "^[ \t]*/[*]" AND line MATCHES "${one_file_hash}[ \t]*include")
      refuse("${label}" ${number} "an include after a comment on its line, which the one-file "
                                "generator cannot read")
    endif()
    if(line MATCHES "^[ \t]*${one_file_hash}[ \t]*define([^A-Za-z0-9_]|$)")
      get_property(library_met GLOBAL PROPERTY single_file:library_met)
      if(NOT library_met)
        refuse("${label}" ${number} "a #define before the checking library's #include: in one "
                                  "file the library comes first and would not see it; move it "
                                  "after the include")
      endif()
    elseif(line MATCHES "^[ \t]*${one_file_hash}[ \t]*pragma[ \t]+once[ \t\r]*(//.*)?$" AND stack)
      set_property(GLOBAL PROPERTY "single_file:once:${identity}" TRUE)
      string(APPEND text "\n")
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*${one_file_hash}[ \t]*include([^A-Za-z0-9_]|$)")
      string(APPEND text "${line}\n")
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*#")
      refuse("${label}" ${number} "%:include, which the one-file generator does not read: write #include")
    endif()
    if(NOT directive_may_start)
      refuse("${label}" ${number} "an include continued over lines, which the one-file generator "
                                "cannot read: write it on one line")
    endif()
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">](.*)$")
      refuse("${label}" ${number} "an include of a macro's value, which the one-file generator "
                                "cannot follow: name the header")
    endif()
    set(delimiter "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    # What follows the include on its line (a comment, which may run on)
    # stays, on the line's own number.
    set(after "${CMAKE_MATCH_3}")
    if(name MATCHES "^checking/")
      set_property(GLOBAL PROPERTY single_file:library_met TRUE)
      string(APPEND text "${after}\n")
      continue()
    endif()
    set(header "")
    if(delimiter STREQUAL "\"")
      own_header(${file} "${name}" header)
    endif()
    if(NOT header)
      string(APPEND text "${line}\n")
      continue()
    endif()
    get_filename_component(header_identity ${header} ABSOLUTE)
    if(header_identity IN_LIST stack)
      get_property(guarded GLOBAL PROPERTY "single_file:once:${header_identity}")
      if(NOT guarded)
        refuse("${label}" ${number} "${name} includes itself, which the one-file generator cannot "
                                  "write without #pragma once in it")
      endif()
      string(APPEND text "${after}\n")
      continue()
    endif()
    checker_text(${header} ${header} "${stack};${header_identity}" header_text)
    get_property(guarded GLOBAL PROPERTY "single_file:once:${header_identity}")
    if(guarded)
      project_name(${header_identity} guard_name)
      string(MD5 digest "${guard_name}")
      string(SUBSTRING ${digest} 0 16 digest)
      string(TOUPPER ${digest} digest)
      set(guard CHECKING_ONE_FILE_${digest})
      string(APPEND text "#ifndef ${guard}\n#define ${guard}\n")
    endif()
    line_marker(1 "${header}" start)
    string(APPEND text "${start}\n${header_text}")
    if(guarded)
      string(APPEND text "#endif\n")
    endif()
    line_marker(${number} "${label}" end)
    string(APPEND text "${end}\n${after}\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

get_filename_component(source ${SOURCES} ABSOLUTE)
checker_text(${source} ${source} "" checker)
line_marker(1 "${source}" start)
set(checker "${start}\n${checker}")
one_file_restore(checker)
file(READ ${LIBRARY} library)
if(NOT library MATCHES "\n$")
  string(APPEND library "\n")
endif()
file(WRITE ${OUTPUT} "${library}${checker}")

if(DEFINED DEPFILE)
  get_property(read GLOBAL PROPERTY single_file:read)
  list(REMOVE_DUPLICATES read)
  one_file_write_depfile(${DEPFILE} ${OUTPUT} ${LIBRARY} ${read})
endif()
