# Version of the CLI11 that the cross build uses: the one Debian installed for the host.
include(/usr/share/cmake/CLI11/CLI11ConfigVersion.cmake OPTIONAL RESULT_VARIABLE kHostVersionFile)
if(NOT kHostVersionFile)
  set(PACKAGE_VERSION_UNSUITABLE TRUE)
endif()
