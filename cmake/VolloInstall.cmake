# Installation and packaging. The program folder (the program, its libraries, Plugins/, the game
# data and the settings file, as in build/bin) goes to <libdir>/vollo; <bindir>/vollo links to the
# program there, which finds its folder through /proc/self/exe. Run paths are relative ($ORIGIN), so
# the installed tree can be moved as a whole.
include(GNUInstallDirs)
set(VOLLO_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/vollo)

if(TARGET vollo)
  set_target_properties(vollo PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS vollo RUNTIME DESTINATION ${VOLLO_INSTALL_DIR})
  install(TARGETS vollo_platform_state LIBRARY DESTINATION ${VOLLO_INSTALL_DIR})
  # Every module built with vollo_module, whoever added it.
  get_property(VOLLO_MODULE_TARGETS GLOBAL PROPERTY VOLLO_MODULE_TARGETS)
  install(TARGETS ${VOLLO_MODULE_TARGETS} LIBRARY DESTINATION ${VOLLO_INSTALL_DIR}/Plugins)
  install(FILES ${VOLLO_BIN_DIR}/vollo.ini ${VOLLO_BIN_DIR}/fonts.conf DESTINATION ${VOLLO_INSTALL_DIR})
  if(TARGET gamedata)
    install(FILES ${VOLLO_BIN_DIR}/GameData.dta DESTINATION ${VOLLO_INSTALL_DIR})
  endif()
  # The prefix is the one given at install time (cmake --install --prefix, CPack's staging folder).
  file(RELATIVE_PATH VOLLO_LINK_TARGET /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${VOLLO_INSTALL_DIR}/vollo)
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vollo\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"${VOLLO_LINK_TARGET}\" \"\${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${link} -> ${VOLLO_LINK_TARGET}\")")

  # The desktop menu entry, its icon in the hicolor theme, and the software centre's description.
  install(FILES ${CMAKE_SOURCE_DIR}/dist/no.vollo.game.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/no.vollo.game.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/no.vollo.game.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# scripts/package.sh: a Debian package whose dependencies are the runtime packages of the libraries
# the program and its modules link (found by dpkg-shlibdeps), plus the fonts the game draws with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vollo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vollo")
set(CPACK_PACKAGE_CONTACT "Vollo developers <vollo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Educational mathematics adventure game for school pupils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS /usr/${VOLLO_INSTALL_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-dejavu-core, passwd")
# Makes the statistics server's own system user and data folder (dist/debian/postinst).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/dist/debian/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The installed program, run from another folder (scripts/check-install.sh).
if(VOLLO_BUILD_TESTS AND TARGET vollo)
  add_test(NAME vollo_install_runs_from_a_prefix
           COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-install.sh ${CMAKE_BINARY_DIR})
endif()
