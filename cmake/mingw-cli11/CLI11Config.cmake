# CLI11 for the MinGW cross build: Debian's header-only CLI11, without the host include folder.
if(TARGET CLI11::CLI11)
  return()
endif()

# The toolchain file links the headers into this folder, the only thing in it.
set(kCli11Include ${CMAKE_BINARY_DIR}/mingw-cli11-include)
if(NOT EXISTS ${kCli11Include}/CLI/CLI.hpp)
  set(CLI11_FOUND FALSE)
  set(CLI11_NOT_FOUND_MESSAGE "no CLI11 headers in /usr/include/CLI (install libcli11-dev)")
  return()
endif()

add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${kCli11Include})
set(CLI11_FOUND TRUE)
