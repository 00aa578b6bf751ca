# CLI11 for the MinGW cross build: Debian's header-only CLI11, without the host include folder.
if(TARGET CLI11::CLI11)
  return()
endif()

# A folder that holds only a link to the CLI headers, so that -isystem on it cannot pull in
# glibc's headers in place of MinGW's.
set(kCli11StagedInclude ${CMAKE_BINARY_DIR}/mingw-cli11-include)
if(NOT EXISTS ${kCli11StagedInclude}/CLI/CLI.hpp)
  if(NOT EXISTS /usr/include/CLI/CLI.hpp)
    set(CLI11_FOUND FALSE)
    set(CLI11_NOT_FOUND_MESSAGE "CLI11 headers not found in /usr/include/CLI (install libcli11-dev)")
    return()
  endif()
  file(MAKE_DIRECTORY ${kCli11StagedInclude})
  file(CREATE_LINK /usr/include/CLI ${kCli11StagedInclude}/CLI SYMBOLIC)
endif()

add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${kCli11StagedInclude})
set(CLI11_FOUND TRUE)
