# add_window_test(<program> <library> <name>): a Qt Test program <name>.cpp over <library>, run
# on the offscreen platform. Targets and tests carry the program's name, since both windows
# have tests of the same names.
function(add_window_test program library name)
  set(target ${program}_${name})
  add_executable(${target} ${name}.cpp)
  target_link_libraries(${target} PRIVATE ${library} Qt6::Test plumora_warnings)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  add_test(NAME ${program}_window.${name} COMMAND ${target})
  # An inherited GTK platform theme aborts Qt on a headless machine.
  set_tests_properties(${program}_window.${name} PROPERTIES
    ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen;QT_QPA_PLATFORMTHEME=unset:")
endfunction()
