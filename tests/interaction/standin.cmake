# The guess-number game's stand-in interactor in plain C, one program per
# protocol (standin_interactor_<protocol>), and the checker ejudge runs after
# it (standin_ejudge_checker), built into <folder>; the stand-ins' names are
# left in standin_programs. The same source builds for Windows, where the
# harness runs it under Wine.
enable_language(C)
set(standin_protocols classic icpc cms ejudge dmoj)
function(standin_interactors folder)
  set(programs)
  foreach(protocol ${standin_protocols})
    string(TOUPPER ${protocol} protocol_define)
    add_executable(standin_interactor_${protocol} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/standin_interactor.c)
    target_compile_definitions(standin_interactor_${protocol} PRIVATE STANDIN_${protocol_define})
    list(APPEND programs standin_interactor_${protocol})
  endforeach()
  add_executable(standin_ejudge_checker ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/standin_ejudge_checker.c)
  list(APPEND programs standin_ejudge_checker)
  foreach(program ${programs})
    target_link_libraries(${program} PRIVATE craters_warnings)
  endforeach()
  set_target_properties(${programs} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
  set(standin_programs ${programs} PARENT_SCOPE)
endfunction()
