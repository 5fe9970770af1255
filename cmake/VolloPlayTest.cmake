# vollo_play_test(<name> SCRIPT <play script> [TRACE <expected trace>] [STAND_INS <module> ...])
# A CTest test that plays the game from a script: `vollo --play SCRIPT --headless` with VOLLO_TRACE=1,
# run from a program folder of its own under build/tests/play/<name>/ (a copy of the program, the
# build's plug-ins and game data). The test passes when the program ends with status 0 and, with
# TRACE, its trace lines (screen, level, answer, quick, play) are exactly the non-remark lines of that
# file. STAND_INS names modules (file names without .so: Stagework, Tools, ...) whose test stand-ins
# fill in while the build has no real module of that name. The shots land in the test's folder.
function(vollo_play_test name)
  if(NOT VOLLO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(P "" "SCRIPT;TRACE" "STAND_INS" ${ARGN})
  get_filename_component(script ${P_SCRIPT} ABSOLUTE)
  set(trace "")
  if(P_TRACE)
    get_filename_component(trace ${P_TRACE} ABSOLUTE)
  endif()
  add_test(NAME play.${name}
    COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/run-play-test.sh ${VOLLO_BIN_DIR} ${CMAKE_BINARY_DIR}/tests/fake_plugins
      ${CMAKE_BINARY_DIR}/tests/play/${name} ${script} "${trace}" ${P_STAND_INS})
  set_tests_properties(play.${name} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 300)
endfunction()
