# add_program_with_window(<program> COMMAND_LINE <library> WINDOW <library>): the executable of a
# program that is its command line, or without arguments or with a lone file its window, from the
# main.cpp and open_window.cpp of the current folder.
#
# On Linux the window is a module of its own (<program>-window.so, with window_module.cpp as its
# entry), which the executable loads only when the window opens: the executable links the command
# line and no Qt, so that a command-line run maps no library of the toolkit and starts as fast as
# a build without the windows (bench/start_time.sh). On Windows, where Qt is linked in statically
# and a command-line run loads no DLL of it (only the system's DLLs that Qt imports), one .exe
# holds both, as before; the README's Windows build says what a module would gain there.
# WINDOW_MODULES off links the window into the executable on Linux too, as before.
include(GNUInstallDirs)

if(WITH_GUI AND WINDOW_MODULES AND NOT WIN32)
  set(PLUMORA_WINDOW_MODULES ON)
  # Where the modules are installed; the executable looks for them at the same place relative to
  # its own folder, which the build tree mirrors.
  set(PLUMORA_WINDOW_MODULE_DESTINATION ${CMAKE_INSTALL_LIBDIR}/plumora)
  file(RELATIVE_PATH PLUMORA_WINDOW_MODULE_FOLDER ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_LIBDIR}/plumora)
  cmake_path(ABSOLUTE_PATH PLUMORA_WINDOW_MODULE_FOLDER
             BASE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} NORMALIZE
             OUTPUT_VARIABLE PLUMORA_WINDOW_MODULE_BUILD_DIR)
  # What goes into a module is position-independent, the core libraries included, which the
  # module holds copies of; such code is never interposed here, so it is optimised as the
  # executable's is.
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fno-semantic-interposition)
  endif()
else()
  set(PLUMORA_WINDOW_MODULES OFF)
endif()

function(add_program_with_window program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMMAND_LINE;WINDOW" "")
  if(NOT PLUMORA_WINDOW_MODULES)
    add_executable(${program} main.cpp open_window.cpp)
    target_link_libraries(${program} PRIVATE ${arg_COMMAND_LINE} ${arg_WINDOW}
                                             window_or_command_line plumora_warnings)
    return()
  endif()

  set(module ${program}_window_module)
  add_library(${module} MODULE open_window.cpp window_module.cpp)
  target_link_libraries(${module} PRIVATE ${arg_WINDOW} plumora_warnings)
  set_target_properties(${module} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${program}-window
    LIBRARY_OUTPUT_DIRECTORY ${PLUMORA_WINDOW_MODULE_BUILD_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  # The module shows only its entry: what it and the libraries linked into it define stays its
  # own, apart from the executable's copies of the same libraries.
  target_link_options(${module} PRIVATE LINKER:--exclude-libs,ALL)
  # A function missing from the link fails the build, not the window's start; a sanitizer's
  # runtime is found in the executable.
  if(NOT SANITIZERS)
    target_link_options(${module} PRIVATE LINKER:-z,defs)
  endif()

  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${arg_COMMAND_LINE} window_or_command_line
                                           plumora_warnings)
  target_compile_definitions(${program} PRIVATE
    PLUMORA_WINDOW_MODULE="$<TARGET_FILE_NAME:${module}>")
  # Built with it, so that every run of the executable from the build tree finds its window.
  add_dependencies(${program} ${module})
endfunction()
