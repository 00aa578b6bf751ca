# What `cmake --install` puts where, and the packages CPack makes of it: for Windows a ZIP (the
# two .exe files with the notices their statically linked libraries ask for) and an installer,
# and a Debian package for Linux. scripts/package builds them all into dist/.
include(GNUInstallDirs)

if(WIN32)
  # Unpacked anywhere and started from there: everything side by side.
  set(program_destination .)
  set(document_destination .)
else()
  set(program_destination ${CMAKE_INSTALL_BINDIR})
  set(document_destination ${CMAKE_INSTALL_DATAROOTDIR}/doc/plumora)
endif()

install(TARGETS posewright bundlesmith RUNTIME DESTINATION ${program_destination})
if(PLUMORA_WINDOW_MODULES)
  # The windows, where the programs look for them (cmake/program_with_window.cmake).
  install(TARGETS posewright_window_module bundlesmith_window_module
          LIBRARY DESTINATION ${PLUMORA_WINDOW_MODULE_DESTINATION})
endif()
install(FILES README.md DESTINATION ${document_destination})
# The editors' syntax definitions, which script_compiler/ writes from the compiler's tables.
if(WIN32)
  install(FILES ${PLUMORA_SYNTAX_FILES} DESTINATION syntax)
else()
  install(FILES ${PLUMORA_SYNTAX_FILES} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/plumora/syntax)
  # Where KSyntaxHighlighting looks of itself, so that Kate, KDevelop and Qt Creator offer it.
  install(FILES ${PLUMORA_SYNTAX_FOLDER}/posewright.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/org.kde.syntax-highlighting/syntax)
endif()
if(NOT WIN32)
  include(desktop_files)
endif()

if(WIN32 AND CMAKE_CROSSCOMPILING)
  if(WITH_GUI)
    # Qt's licence, copyright notices and where its exact source is, written by
    # scripts/build-qt-windows beside the Qt it built.
    install(DIRECTORY ${PLUMORA_QT_WINDOWS}/share/plumora/ DESTINATION ${document_destination})
  endif()
  # MinGW-w64's runtime (winpthreads and the CRT start-up code) is linked in as well.
  set(mingw_copyright /usr/share/doc/mingw-w64-x86-64-dev/copyright)
  if(EXISTS ${mingw_copyright})
    install(FILES ${mingw_copyright} DESTINATION ${document_destination}
            RENAME MINGW-W64-COPYRIGHT.txt)
  endif()
endif()

set(CPACK_PACKAGE_NAME plumora)
set(CPACK_PACKAGE_VENDOR "Plumora tools")
set(CPACK_PACKAGE_CONTACT "Plumora tools <plumora-tools@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Posewright and Bundlesmith: character compiler and mod creator for the game Plumora")
set(CPACK_PACKAGE_DESCRIPTION
    "Posewright compiles character scripts into the binary character files that the game reads; \
Bundlesmith packs files into mod archives and unpacks them. Each is a window and a command line.")
set(CPACK_STRIP_FILES ON)
# Every value reaches the generators as it is written here, quotes and backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
  include(windows_installer)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  # The libraries the programs link come from dpkg-shlibdeps; Qt's platform plugins (xcb and the
  # others) are loaded at run time, where it cannot see them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
  # The windows' own translations are in the programs; Qt's texts (its standard buttons, its file
  # dialogs) come from Qt's translations folder, which this package fills. Without it they stay
  # English, so a recommendation, not a dependency.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
endif()
include(CPack)
