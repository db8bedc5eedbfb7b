# The guess-number game's table against a set of interactors, one ctest
# entry per judge, each running the table's cases for that judge:
#
#   interaction_game_table(<name> TESTS <interaction_tests program>
#                          ICPC <program> CMS <program> EJUDGE <program>
#                          DMOJ <program> CLASSIC <program>
#                          [EJUDGE_CHECKER <program>] [EMULATOR <command>]
#                          [JUDGES <judge>...])
#
# The programs may be generator expressions. Every judge's expectations are
# the same whatever interactor speaks the protocol: the stand-in's, the
# library's, its one-file build's, or a Windows build's under Wine.
# classicresult is the classic protocol with a result file. JUDGES limits
# the entries to those judges.
set(interaction_game_judges icpc domjudge cms ejudge dmoj classic classicresult)
function(interaction_game_table name)
  cmake_parse_arguments(PARSE_ARGV 1 table ""
                        "TESTS;ICPC;CMS;EJUDGE;DMOJ;CLASSIC;EJUDGE_CHECKER;EMULATOR" "JUDGES")
  if(NOT table_JUDGES)
    set(table_JUDGES ${interaction_game_judges})
  endif()
  set(environment)
  foreach(protocol ICPC CMS EJUDGE DMOJ CLASSIC)
    list(APPEND environment CRATERS_INTERACTOR_${protocol}=${table_${protocol}})
  endforeach()
  if(table_EJUDGE_CHECKER)
    list(APPEND environment CRATERS_EJUDGE_CHECKER=${table_EJUDGE_CHECKER})
  endif()
  if(table_EMULATOR)
    # Wine starts a program in seconds, many more on a loaded machine, while
    # the contestant's clock already runs: its limit is made longer there.
    list(APPEND environment CRATERS_INTERACTOR_EMULATOR=${table_EMULATOR}
                CRATERS_INTERACTION_TIME_LIMIT=30)
  endif()
  foreach(judge ${table_JUDGES})
    add_test(NAME interaction_${name}_${judge}
             COMMAND ${table_TESTS} --gtest_filter=Game/GameVerdict.IsTheJudges/${judge}_*
                     --gtest_brief=1)
    set_tests_properties(interaction_${name}_${judge} PROPERTIES TIMEOUT 600
                         ENVIRONMENT "${environment}")
  endforeach()
endfunction()
