# Toolchain for cross-building both programs and their tests for 64-bit Windows.
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Uses Debian's g++-mingw-w64-x86-64 (POSIX threads variant, which std::thread needs) and runs the
# built programs, the tests and their discovery under Wine. The windows link the static Qt of
# scripts/build-qt-windows (cmake/window_qt.cmake finds it); -DWITH_GUI=OFF builds without.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(kMingwTriple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kMingwTriple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kMingwTriple}-g++-posix)
set(CMAKE_RC_COMPILER ${kMingwTriple}-windres)

# Only the target's own headers and libraries; the host's would shadow the MinGW ones.
set(CMAKE_FIND_ROOT_PATH /usr/${kMingwTriple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CLI11 is header-only, but Debian installs it for the host alone, in /usr/include, which the
# cross compiler must not see (glibc's headers would shadow MinGW's). A folder that holds only a
# link to its headers stands in: on every compile's include path, as /usr/include is on the
# host's, and behind find_package(CLI11) and CLI11::CLI11.
set(kCli11Include ${CMAKE_BINARY_DIR}/mingw-cli11-include)
if(EXISTS /usr/include/CLI/CLI.hpp AND NOT EXISTS ${kCli11Include}/CLI/CLI.hpp)
  file(MAKE_DIRECTORY ${kCli11Include})
  file(CREATE_LINK /usr/include/CLI ${kCli11Include}/CLI SYMBOLIC)
endif()
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${kCli11Include})
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/mingw-cli11 CACHE PATH "CLI11 for the cross build")

# The .exe files must run on a bare Windows (and Wine) without MinGW's runtime DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Without its symbol table a statically linked program is half the size: 20 MB instead of 40, in
# the ZIP and the installer, and for each of the tests on the disk.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

get_filename_component(kWineRun ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/wine-run ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${kWineRun})
# Tests are listed when ctest runs, not at build time, so that building needs no Wine prefix.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
