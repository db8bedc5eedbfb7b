# A program links exactly one of the checking libraries: two protocols in one
# program would speak to the judging system in two ways at once, and which
# one wins would be the linker's choice. CMake's own COMPATIBLE_INTERFACE_STRING
# check on CHECKING_PROTOCOL names only one of them, and misses a protocol
# that a static library links PRIVATE: that link is $<LINK_ONLY:...> in the
# library's interface, which the check passes over, yet every program linking
# the library links the protocol too. This check, run when the project has
# been read, follows each target's links through the interfaces of the
# libraries they reach, LINK_ONLY ones too, and names both protocols' libraries.
# A raw archive path on a link line names no target, and is outside its sight.
# The languages of the texts (CHECKING_LANGUAGE) are refused two alike, and
# a language linked to anything but a program: in a library's archive its
# object would come after the protocol's on the program's link line, too
# late to be chosen, and the texts would stay Russian without a word.
include_guard(GLOBAL)

# Appends to `found_var` an entry <value>|<library> for each checking
# library reached from `links` whose `property` (INTERFACE_CHECKING_PROTOCOL
# or INTERFACE_CHECKING_LANGUAGE) is set; `seen_var` holds the targets
# already followed.
function(_checking_protocols_reached property links found_var seen_var)
  set(found ${${found_var}})
  set(seen ${${seen_var}})
  foreach(link ${links})
    if(link MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
      set(link ${CMAKE_MATCH_1})
    endif()
    if(NOT TARGET ${link} OR link IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${link})
    set(protocol "")
    if(link MATCHES "^checking::")
      get_target_property(protocol ${link} ${property})
    endif()
    if(protocol)
      list(APPEND found "${protocol}|${link}")
      continue()
    endif()
    get_target_property(interface ${link} INTERFACE_LINK_LIBRARIES)
    if(interface)
      _checking_protocols_reached(${property} "${interface}" found seen)
    endif()
  endforeach()
  set(${found_var} ${found} PARENT_SCOPE)
  set(${seen_var} ${seen} PARENT_SCOPE)
endfunction()

# Stops, naming both libraries and `why`, when `target` reaches two
# libraries of different `property` values through `linked`.
function(_checking_refuse_second target property linked why)
  set(found)
  set(seen)
  _checking_protocols_reached(${property} "${linked}" found seen)
  # One library for each value: checking::checking is checking::classic.
  set(values)
  set(libraries)
  foreach(entry ${found})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 value)
    if(NOT value IN_LIST values)
      list(APPEND values ${value})
      list(GET entry 1 library)
      list(APPEND libraries ${library})
    endif()
  endforeach()
  list(LENGTH libraries count)
  if(count GREATER 1)
    list(JOIN libraries " and " named)
    message(FATAL_ERROR "${target} links ${named}, itself or through the libraries it links: "
                        "${why}")
  endif()
endfunction()

# Stops when `target`, not a program, links a language's library itself.
function(_checking_refuse_language_off_program target linked)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL EXECUTABLE)
    return()
  endif()
  foreach(link ${linked})
    if(link MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
      set(link ${CMAKE_MATCH_1})
    endif()
    if(NOT link MATCHES "^checking::" OR NOT TARGET ${link})
      continue()
    endif()
    get_target_property(language ${link} INTERFACE_CHECKING_LANGUAGE)
    if(language)
      message(FATAL_ERROR "${target} links ${link}, and is no program: a language is linked "
                          "to the program itself, beside its protocol")
    endif()
  endforeach()
endfunction()

function(_checking_refuse_second_protocol directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(linked ${target} LINK_LIBRARIES)
    if(NOT linked)
      continue()
    endif()
    _checking_refuse_second(${target} INTERFACE_CHECKING_PROTOCOL "${linked}"
      "a program links exactly one checking library, checking::core only with a protocol of its own")
    _checking_refuse_second(${target} INTERFACE_CHECKING_LANGUAGE "${linked}"
      "a program's texts are in one language")
    _checking_refuse_language_off_program(${target} "${linked}")
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    _checking_refuse_second_protocol(${subdirectory})
  endforeach()
endfunction()

function(_checking_refuse_second_protocol_everywhere)
  _checking_refuse_second_protocol(${CMAKE_SOURCE_DIR})
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL
               _checking_refuse_second_protocol_everywhere)
