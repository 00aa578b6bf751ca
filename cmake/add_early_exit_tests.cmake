# add_early_exit_tests(<program>): the executable's ways of ending before any command runs, one
# line and status 1, never a silent success or the toolkit's abort. /dev/full is Linux's.
function(add_early_exit_tests program)
  if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
  endif()
  set(expect_exit ${PROJECT_SOURCE_DIR}/platform/testing/expect_exit.sh)
  foreach(request help version)
    add_test(NAME ${program}.${request}_to_a_full_disk
      COMMAND ${expect_exit} 1 "${program}: standard output: cannot write" /dev/full
              $<TARGET_FILE:${program}> --${request})
  endforeach()
  if(WITH_GUI)
    # Without arguments, and with a lone file that the window would open.
    set(no_display
        "${program}: no display to open the window on; the command line works without one: ${program} --help")
    add_test(NAME ${program}.window_without_display
      COMMAND ${expect_exit} 1 "${no_display}" /dev/null $<TARGET_FILE:${program}>)
    add_test(NAME ${program}.file_without_display
      COMMAND ${expect_exit} 1 "${no_display}" /dev/null $<TARGET_FILE:${program}>
              ${PROJECT_SOURCE_DIR}/README.md)
    set_tests_properties(${program}.window_without_display ${program}.file_without_display
      PROPERTIES
      ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:;QT_QPA_PLATFORM=unset:")
  endif()
endfunction()
