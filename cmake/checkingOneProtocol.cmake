# A program links exactly one of the checking libraries: two protocols in one
# program would speak to the judging system in two ways at once, and which
# one wins would be the linker's choice. CMake's own COMPATIBLE_INTERFACE_STRING
# check on CHECKING_PROTOCOL catches it however the libraries are reached, but
# names one of them; this check, run when the project has been read, names
# both for the libraries a target links itself.
include_guard(GLOBAL)

function(_checking_refuse_second_protocol directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(linked ${target} LINK_LIBRARIES)
    if(NOT linked)
      continue()
    endif()
    set(libraries)
    foreach(library ${linked})
      if(TARGET ${library} AND library MATCHES "^checking::")
        get_target_property(protocol ${library} INTERFACE_CHECKING_PROTOCOL)
        if(protocol)
          list(APPEND libraries ${library})
        endif()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES libraries)
    list(LENGTH libraries count)
    if(count GREATER 1)
      list(JOIN libraries " and " named)
      message(FATAL_ERROR "${target} links ${named}: a program links exactly one checking "
                          "library, checking::core only with a protocol of its own")
    endif()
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
