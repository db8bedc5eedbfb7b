# Fails when the start-up list names code of the project's own that none of
# the programs linked with it has:
#
#   cmake -DLIST=<startup_order.txt> -DNM=<nm> -DPROGRAMS=<program;...>
#         -DSTAMP=<file> -P startup_order_check.cmake
#
# lld places what the list names and skips, without a word, any name a
# program lacks: a function renamed, moved into another namespace or inlined
# leaves its old name behind, and the code that the check now runs under its
# new name is no longer placed with the rest, which only the benchmark would
# show. The project's own names are those of its namespaces (checking and
# craters), with their guard variables, local statics, tables and thread-local
# wrappers. The C library's and the C++ run-time's names may be missing: they
# differ between versions and processors, and the list keeps those of
# others. STAMP is written when every own name is there.
cmake_minimum_required(VERSION 3.25)

foreach(variable LIST NM PROGRAMS STAMP)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "startup_order_check.cmake needs -D${variable}=...")
  endif()
endforeach()

set(own_name "^_Z(GV|T[VISHW])?Z?N[KVRO]*(8checking|7craters)")

# Every defined name of the programs, one a line, with a newline before the
# first, so that a name is found as "\n<name>\n".
set(defined "\n")
foreach(program ${PROGRAMS})
  execute_process(COMMAND ${NM} --defined-only ${program} OUTPUT_VARIABLE listed
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} cannot list the names of ${program}")
  endif()
  # "<address> <kind> <name>": the name alone.
  string(REGEX REPLACE "[^\n]* ([^ \n]+)\n" "\\1\n" names "${listed}")
  string(APPEND defined "${names}")
endforeach()

file(STRINGS ${LIST} entries)
set(missing)
foreach(entry ${entries})
  if(NOT entry MATCHES "${own_name}")
    continue()
  endif()
  string(FIND "${defined}" "\n${entry}\n" at)
  if(at EQUAL -1)
    list(APPEND missing ${entry})
  endif()
endforeach()

if(missing)
  list(LENGTH missing count)
  list(JOIN missing "\n  " named)
  list(GET PROGRAMS 0 first)
  get_filename_component(folder ${first} DIRECTORY)
  message(FATAL_ERROR
    "${LIST} names ${count} of the project's own functions or objects that no program has:\n"
    "  ${named}\n"
    "What ordinary checks run under a new name is no longer placed with the rest. Write the "
    "list anew from the programs just linked (tools/startup-order tells how): run\n"
    "  tools/startup-order ${folder} ${LIST} > new.txt\n"
    "move new.txt over the list, build again, and repeat until the list stays the same.")
endif()
file(TOUCH ${STAMP})
