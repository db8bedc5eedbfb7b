# Writes one protocol's checking library as one C++ file, by concatenation:
#
#   cmake -DHEADERS=<list> -DSOURCES=<list> -DINCLUDE_DIRS=<dir;dir...>
#         -DOUTPUT=<file> [-DDEPFILE=<file>] -P library_file.cmake
#
# HEADERS (the public headers) and SOURCES are lists of absolute paths. The
# headers come first, each after the library headers it includes (a quoted
# #include that names a file in the including file's folder or in
# INCLUDE_DIRS), then the sources in their order. The library's own #include
# lines and its #pragma once lines are dropped; nothing else changes. The
# library's sources are written to be correct so concatenated: no file keeps
# a name to itself that another could meet, and each platform layer sits
# behind its own #if.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/one_file_text.cmake)

foreach(variable HEADERS SOURCES INCLUDE_DIRS OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "library_file.cmake needs -D${variable}=...")
  endif()
endforeach()

# The library file `name`, quoted-included from `from`, or "".
function(library_header from name out)
  get_filename_component(own_folder ${from} DIRECTORY)
  foreach(folder ${own_folder} ${INCLUDE_DIRS})
    if(EXISTS ${folder}/${name} AND NOT IS_DIRECTORY ${folder}/${name})
      get_filename_component(found ${folder}/${name} ABSOLUTE)
      set(${out} ${found} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Reads `file` once: its text without the dropped lines (a global property),
# and the library headers it includes, in order.
function(read_library_file file)
  one_file_read(${file} lines)
  set(state code)
  set(directive_may_start TRUE)
  set(kept "")
  set(included)
  set(first TRUE)
  foreach(line IN LISTS lines)
    set(drop FALSE)
    if(state STREQUAL "code" AND directive_may_start)
      if(line MATCHES "^[ \t]*${one_file_hash}[ \t]*include[ \t]*\"([^\"]+)\"")
        library_header(${file} "${CMAKE_MATCH_2}" header)
        if(header)
          list(APPEND included ${header})
          set(drop TRUE)
        endif()
      elseif(line MATCHES "^[ \t]*${one_file_hash}[ \t]*pragma[ \t]+once[ \t\r]*$")
        set(drop TRUE)
      endif()
    endif()
    one_file_scan("${line}" state hidden)
    set(directive_may_start TRUE)
    if(line MATCHES "${one_file_continued}")
      set(directive_may_start FALSE)
    endif()
    if(NOT drop)
      if(NOT first)
        string(APPEND kept "\n")
      endif()
      string(APPEND kept "${line}")
      set(first FALSE)
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY "library_file:text:${file}" "${kept}")
  set_property(GLOBAL PROPERTY "library_file:includes:${file}" "${included}")
endfunction()

# Depth first, so that every header follows the ones it includes.
set(ordered_headers)
function(visit header)
  if(header IN_LIST ordered_headers OR header IN_LIST visiting)
    return()
  endif()
  set(visiting ${visiting} ${header})
  read_library_file(${header})
  get_property(included GLOBAL PROPERTY "library_file:includes:${header}")
  foreach(next ${included})
    visit(${next})
  endforeach()
  set(ordered_headers ${ordered_headers} ${header} PARENT_SCOPE)
endfunction()

foreach(header ${HEADERS})
  get_filename_component(header ${header} ABSOLUTE)
  visit(${header})
endforeach()
foreach(source ${SOURCES})
  read_library_file(${source})
  get_property(included GLOBAL PROPERTY "library_file:includes:${source}")
  foreach(header ${included})
    visit(${header})
  endforeach()
endforeach()

set(text "")
foreach(file ${ordered_headers} ${SOURCES})
  get_property(content GLOBAL PROPERTY "library_file:text:${file}")
  if(NOT content MATCHES "\n$" AND NOT content STREQUAL "")
    string(APPEND content "\n")
  endif()
  string(APPEND text "${content}")
endforeach()
one_file_restore(text)
file(WRITE ${OUTPUT} "${text}")

if(DEFINED DEPFILE)
  one_file_write_depfile(${DEPFILE} ${OUTPUT} ${ordered_headers} ${SOURCES})
endif()
