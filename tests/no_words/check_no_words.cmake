# Compiles words_listed.cpp twice: with an empty list of words, which must
# fail, and with the lists that must compile.
#
#   cmake -DCOMPILER=<c++> -DINCLUDE=<include folders> -P check_no_words.cmake
cmake_minimum_required(VERSION 3.25)

set(source ${CMAKE_CURRENT_LIST_DIR}/words_listed.cpp)
list(TRANSFORM INCLUDE PREPEND -I OUTPUT_VARIABLE include_flags)
set(compile ${COMPILER} -std=c++20 -fsyntax-only ${include_flags} ${source})

execute_process(COMMAND ${compile} -DNO_WORDS RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "readOneOf with no words compiled")
endif()
string(FIND "${output}" readOneOf at)
if(at EQUAL -1)
  message(FATAL_ERROR "the error does not name readOneOf:\n${output}")
endif()

execute_process(COMMAND ${compile} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the lists of words that must compile do not:\n${output}")
endif()
