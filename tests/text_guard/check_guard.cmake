# Compiles message_at_entry.cpp at one entry point twice: with a plain
# non-ASCII literal, which must fail with an error naming the cure, and with
# the texts that must compile.
#
#   cmake -DCOMPILER=<c++> -DINCLUDE=<include folders> -DENTRY=<AT_...> -P check_guard.cmake
cmake_minimum_required(VERSION 3.25)

set(source ${CMAKE_CURRENT_LIST_DIR}/message_at_entry.cpp)
list(TRANSFORM INCLUDE PREPEND -I OUTPUT_VARIABLE include_flags)
set(compile ${COMPILER} -std=c++20 -fsyntax-only ${include_flags} -D${ENTRY} ${source})
set(cure use_cp866_for_non_ascii_text)

execute_process(COMMAND ${compile} -DNON_ASCII_LITERAL RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "${ENTRY}: a non-ASCII literal compiled")
endif()
string(FIND "${output}" ${cure} at)
if(at EQUAL -1)
  message(FATAL_ERROR "${ENTRY}: the error does not name ${cure}:\n${output}")
endif()

execute_process(COMMAND ${compile} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${ENTRY}: the texts that must compile do not:\n${output}")
endif()
