# Compiles message_at_entry.cpp at one entry point: with each text that must
# not compile (a plain non-ASCII literal, a char pointer, a char buffer),
# which must fail with an error naming its cure, and with the texts that must
# compile.
#
#   cmake -DCOMPILERS=<c++;...> -DINCLUDE=<include folders> -DENTRY=<AT_...> -P check_guard.cmake
#
# with each compiler of COMPILERS.
cmake_minimum_required(VERSION 3.25)

set(source ${CMAKE_CURRENT_LIST_DIR}/message_at_entry.cpp)
list(TRANSFORM INCLUDE PREPEND -I OUTPUT_VARIABLE include_flags)
# Each refused text and the cure its error names; the char pointer's names
# both utf8() and cp866().
set(refused NON_ASCII_LITERAL=use_cp866_for_non_ascii_text
            CHAR_POINTER=use_utf8_or_cp866_for_char_pointer_text
            CHAR_BUFFER=use_utf8_or_cp866_for_char_pointer_text)
foreach(compiler ${COMPILERS})
  set(compile ${compiler} -std=c++20 -fsyntax-only ${include_flags} -D${ENTRY} ${source})
  foreach(entry_text ${refused})
    string(REPLACE "=" ";" entry_text ${entry_text})
    list(GET entry_text 0 text)
    list(GET entry_text 1 cure)
    execute_process(COMMAND ${compile} -D${text} RESULT_VARIABLE status
                    OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(status EQUAL 0)
      message(FATAL_ERROR "${ENTRY}, ${compiler}: ${text} compiled")
    endif()
    string(FIND "${output}" ${cure} at)
    if(at EQUAL -1)
      message(FATAL_ERROR
              "${ENTRY}, ${compiler}: the error for ${text} does not name ${cure}:\n${output}")
    endif()
  endforeach()

  execute_process(COMMAND ${compile} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ENTRY}, ${compiler}: the texts that must compile do not:\n${output}")
  endif()
endforeach()
