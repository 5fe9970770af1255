# vollo_play_test(<name> SCRIPT <play script> [<play script> ...] [TRACE <expected trace>]
#                 [KINDS <kind> ...] [LANGUAGE <language>] [STAND_INS <module> ...] [ARGS <word> ...])
# A CTest test that plays the game from a script: `vollo --play SCRIPT --headless` with VOLLO_TRACE=1,
# run from a program folder of its own under build/tests/play/<name>/ (a copy of the program, the
# build's plug-ins and game data). The test passes when the program ends with status 0 and, with
# TRACE, its trace lines (screen, level, answer, quick, play, scoreboard, game) are exactly the non-remark
# lines of that file. KINDS adds further kinds of trace lines to the comparison (login, mark, reveal:
# the answer feedback's lines, which a test names when they are its point). Several scripts are played
# one after the other in the same folder, as later starts of the game on the same computer: the
# settings store and the pupils' saved progress carry over, and TRACE holds the trace lines of all the
# runs in order. LANGUAGE (Norwegian, English) gives the folder a vollo.ini
# of its own with that language; without it the folder uses the build's vollo.ini. STAND_INS names
# modules (file names without .so: Stagework, Tools, ...) whose test stand-ins fill in while the build
# has no real module of that name. ARGS go on the program's command line after the script (words
# without spaces). The shots land in the test's folder.
function(vollo_play_test name)
  if(NOT VOLLO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(P "" "TRACE;LANGUAGE" "SCRIPT;STAND_INS;KINDS;ARGS" ${ARGN})
  set(options "")
  if(P_TRACE)
    get_filename_component(trace ${P_TRACE} ABSOLUTE)
    list(APPEND options --trace ${trace})
  endif()
  if(P_LANGUAGE)
    list(APPEND options --language ${P_LANGUAGE})
  endif()
  foreach(kind IN LISTS P_KINDS)
    list(APPEND options --kind ${kind})
  endforeach()
  foreach(word IN LISTS P_ARGS)
    list(APPEND options --arg ${word})
  endforeach()
  foreach(module IN LISTS P_STAND_INS)
    list(APPEND options --stand-in ${module})
  endforeach()
  set(scripts "")
  foreach(script IN LISTS P_SCRIPT)
    get_filename_component(script ${script} ABSOLUTE)
    list(APPEND scripts ${script})
  endforeach()
  add_test(NAME play.${name}
    COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/run-play-test.sh ${options} ${VOLLO_BIN_DIR}
      ${CMAKE_BINARY_DIR}/tests/fake_plugins ${CMAKE_BINARY_DIR}/tests/play/${name} ${scripts})
  set_tests_properties(play.${name} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 300)
endfunction()
