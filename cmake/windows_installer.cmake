# The Windows installer, made by CPack's NSIS generator with Debian's makensis where it is found:
# both programs in one folder, Start menu entries for them and the uninstaller, and both offered
# under "Open with" for the files they open (.dat for the mod creator, .chr for Posewright)
# without taking the default program of either extension. The uninstaller removes all of it.
# Installed again, of this or another version, it updates the installation where it is.
find_program(MAKENSIS makensis)
if(NOT MAKENSIS)
  message(STATUS "makensis not found: no Windows installer (only the ZIP)")
  return()
endif()
list(APPEND CPACK_GENERATOR NSIS64)

set(CPACK_PACKAGE_INSTALL_DIRECTORY "Plumora tools")
# Where every version registers itself, so that the next one finds it: never the version's own.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Plumora tools")
# NSIS text from here on, as CPack hands it on verbatim (CPACK_VERBATIM_VARIABLES).
set(installation_key "Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
# Installer attributes, which CPack writes at the top of the script.
string(CONCAT CPACK_NSIS_DEFINES
  # A 64-bit installer for 64-bit programs: it runs where they run, Wine without its 32-bit half
  # too.
  "  Target amd64-unicode\n"
  # An installation is updated where it is: the wizard proposes its folder, and a silent install
  # without /D goes there. HKLM is where SHCTX writes, as the installer runs as administrator.
  "  InstallDirRegKey HKLM '${installation_key}' ''\n")
set(CPACK_NSIS_PACKAGE_NAME "Plumora tools")
# The setup program's version resource, which Explorer's properties and the administrator prompt
# show, as the programs' own (packaging/windows/program.rc.in) do. The project states no
# copyright, so there is no LegalCopyright.
set(windows_version
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
string(APPEND CPACK_NSIS_DEFINES
  "  VIProductVersion ${windows_version}\n"
  "  VIFileVersion ${windows_version}\n"
  "  VIAddVersionKey ProductName '${CPACK_NSIS_PACKAGE_NAME}'\n"
  "  VIAddVersionKey CompanyName '${CPACK_PACKAGE_VENDOR}'\n"
  "  VIAddVersionKey FileDescription '${CPACK_NSIS_PACKAGE_NAME} Setup'\n"
  "  VIAddVersionKey FileVersion ${PROJECT_VERSION}\n"
  "  VIAddVersionKey ProductVersion ${PROJECT_VERSION}\n"
  # The finish page's offer names the program that it starts, not the whole product.
  "  !define MUI_FINISHPAGE_RUN_TEXT '&Start Plumora Mod Creator'\n"
  # GetSize, for the size of the installation.
  "  !include FileFunc.nsh\n")
set(CPACK_NSIS_DISPLAY_NAME "Plumora tools (Posewright and Plumora Mod Creator)")
set(CPACK_NSIS_INSTALLED_ICON_NAME bundlesmith.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The project has no licence of its own to accept, and CPack's stand-in text ("No license
# provided") is none. The notices of what the programs link stay installed beside them.
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
# An install of this or another version over an installation replaces its files in place and
# registers them anew. CPack's question whether to uninstall first ran the old uninstaller before
# the new install was even confirmed: Cancel on the next page left only an Uninstall.exe.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL OFF)
# The finish page offers to start the mod creator. CPack puts the executables' folder (bin\ unless
# told) between $INSTDIR and the program: here they sit at the top.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN bundlesmith.exe)
if(WITH_DESKTOP_FILES)
  set(installer_icon "${PROJECT_BINARY_DIR}/windows-resources/bundlesmith/bundlesmith.ico")
  set(CPACK_NSIS_MUI_ICON "${installer_icon}")
  set(CPACK_NSIS_MUI_UNIICON "${installer_icon}")
endif()

set(classes "Software\\Classes")

# The programs sit at the top of the folder, as in the ZIP, where CPack's own Start menu entries
# would look for them in bin\.
set(CPACK_NSIS_CREATE_ICONS_EXTRA "")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "")
foreach(entry "posewright|Posewright" "bundlesmith|Plumora Mod Creator")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 program)
  list(GET entry 1 caption)
  string(APPEND CPACK_NSIS_CREATE_ICONS_EXTRA
         "  CreateShortCut '$SMPROGRAMS\\$STARTMENU_FOLDER\\${caption}.lnk' '$INSTDIR\\${program}.exe'\n")
  # The uninstaller reads the folder's name back into $MUI_TEMP.
  string(APPEND CPACK_NSIS_DELETE_ICONS_EXTRA "  Delete '$SMPROGRAMS\\$MUI_TEMP\\${caption}.lnk'\n")
endforeach()
# Runs after the uninstaller has removed the installation's own key: the vendor's key above it
# goes too once it is empty.
string(APPEND CPACK_NSIS_DELETE_ICONS_EXTRA
       "  DeleteRegKey /ifempty SHCTX 'Software\\${CPACK_PACKAGE_VENDOR}'\n")

# A program goes under "Open with" for `extension` through a ProgID of its own in the
# extension's OpenWithProgids list; the extension's own default value, which names its default
# program, is never written.
set(open_with_install "")
set(open_with_uninstall "")
macro(AppendOpenWith program progid description extension)
  set(application "${classes}\\Applications\\${program}.exe")
  # Double quotes need no escape in NSIS's single-quoted text.
  set(command "\"$INSTDIR\\${program}.exe\" \"%1\"")
  string(APPEND open_with_install
    "  WriteRegStr SHCTX '${classes}\\${progid}' '' '${description}'\n"
    "  WriteRegStr SHCTX '${classes}\\${progid}\\DefaultIcon' '' '$INSTDIR\\${program}.exe,0'\n"
    "  WriteRegStr SHCTX '${classes}\\${progid}\\shell\\open\\command' '' '${command}'\n"
    "  WriteRegStr SHCTX '${classes}\\${extension}\\OpenWithProgids' '${progid}' ''\n"
    "  WriteRegStr SHCTX '${application}\\shell\\open\\command' '' '${command}'\n"
    "  WriteRegStr SHCTX '${application}\\SupportedTypes' '${extension}' ''\n")
  string(APPEND open_with_uninstall
    "  DeleteRegKey SHCTX '${classes}\\${progid}'\n"
    "  DeleteRegKey SHCTX '${application}'\n"
    "  DeleteRegValue SHCTX '${classes}\\${extension}\\OpenWithProgids' '${progid}'\n"
    "  DeleteRegKey /ifempty SHCTX '${classes}\\${extension}\\OpenWithProgids'\n"
    "  DeleteRegKey /ifempty SHCTX '${classes}\\${extension}'\n")
endmacro()
AppendOpenWith(bundlesmith Plumora.ModArchive "Plumora mod archive" ".dat")
AppendOpenWith(posewright Plumora.CharacterFile "Plumora character file" ".chr")

# Explorer reads the associations again only when told that they changed.
set(notify "  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'\n")

# Installed into another folder than the installation's, once the install has begun, it moves:
# the old folder's uninstaller removes what is there (run in place, it cannot remove itself),
# and the install registers everything again in its new folder.
string(CONCAT CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS
  "  ReadRegStr $0 SHCTX '${installation_key}' ''\n"
  "  StrCmp $0 '' previous_done\n"
  "  StrCmp $0 $INSTDIR previous_done\n"
  "  IfFileExists '$0\\Uninstall.exe' 0 previous_done\n"
  "  ExecWait '\"$0\\Uninstall.exe\" /S _?=$0'\n"
  "  Delete '$0\\Uninstall.exe'\n"
  "  RMDir '$0'\n"
  "  previous_done:\n")
# Windows' list of installed programs shows the installation's size and opens its folder: the
# size (in KiB) of what the folder holds once everything is in it, uninstaller included.
set(uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")
string(APPEND uninstall_key "\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
string(CONCAT installation_entry
  "  WriteRegStr SHCTX '${uninstall_key}' InstallLocation '$INSTDIR'\n"
  "  \${GetSize} '$INSTDIR' '/S=0K' $0 $1 $2\n"
  "  WriteRegDWORD SHCTX '${uninstall_key}' EstimatedSize $0\n")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "${open_with_install}${notify}${installation_entry}")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "${open_with_uninstall}${notify}")
