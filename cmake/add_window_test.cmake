# add_window_test(<program> <library> <name>): a Qt Test program <name>.cpp over <library>, run
# on the offscreen platform (in the Windows build under Wine). Targets carry the program's name
# and tests the library's, since both windows have tests of the same names.
function(add_window_test program library name)
  set(target ${program}_${name})
  add_executable(${target} ${name}.cpp)
  target_link_libraries(${target} PRIVATE ${library} Qt6::Test plumora_warnings)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  link_offscreen_platform(${target})
  add_test(NAME ${library}.${name} COMMAND ${target})
  # An inherited GTK platform theme aborts Qt on a headless machine. The texts the tests expect
  # are English, whatever the system's language.
  set_tests_properties(${library}.${name} PROPERTIES
    ENVIRONMENT_MODIFICATION
      "QT_QPA_PLATFORM=set:offscreen;QT_QPA_PLATFORMTHEME=unset:;PLUMORA_LANGUAGE=set:en")
endfunction()

# A static Qt holds only the plugins linked into the program, and links by default only the
# platform's own (windows): the offscreen platform must be asked for.
function(link_offscreen_platform target)
  get_target_property(qt_core_type Qt6::Core TYPE)
  if(qt_core_type STREQUAL "STATIC_LIBRARY")
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
endfunction()

# add_real_window_test(<target> <test name> <artifact>...): a Qt Test program that shows the real
# window on a virtual X display (Xvfb), on Linux through xcb, in the Windows build through Wine's
# X11 driver in a prefix of its own; skipped (status 77) where Xvfb is missing.
function(add_real_window_test target test_name)
  if(CMAKE_CROSSCOMPILING AND WIN32)
    add_test(NAME ${test_name}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/windows/run-under-xvfb $<TARGET_FILE:${target}>)
    set(platform windows)
  else()
    add_test(NAME ${test_name}
      COMMAND ${PROJECT_SOURCE_DIR}/window_common/testing/run_under_xvfb.sh
              $<TARGET_FILE:${target}>)
    set(platform xcb)
  endif()
  # xvfb-run -a picks a free display number, but two started at once can pick the same one.
  set_tests_properties(${test_name} PROPERTIES
    SKIP_RETURN_CODE 77
    RESOURCE_LOCK virtual_display
    ENVIRONMENT_MODIFICATION
      "QT_QPA_PLATFORM=set:${platform};QT_QPA_PLATFORMTHEME=unset:;PLUMORA_LANGUAGE=set:en")
endfunction()

# add_scale_2_window_test(<target> <test name> <artifact>...): the real-window test <target> once
# more at twice the pixels (QT_SCALE_FACTOR=2), as on a high-density screen. Not under Wine: its
# 1024x768 virtual screen cannot hold Posewright's window at that size and Wine shrinks it to fit.
function(add_scale_2_window_test target test_name)
  if(CMAKE_CROSSCOMPILING AND WIN32)
    return()
  endif()
  add_real_window_test(${target} ${test_name})
  set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:2")
  set_tests_properties(${test_name} PROPERTIES ATTACHED_FILES "${ARGN}")
endfunction()

# add_accessibility_test(<test name> <driver.py> <args>...): a Python driver that finds the real
# window through the AT-SPI accessibility tree, as a screen reader does, on a virtual X display
# (window_common/testing/run_under_atspi.sh); Linux only, skipped (status 77) where Xvfb, the
# AT-SPI bus or pyatspi is missing.
function(add_accessibility_test test_name driver)
  if(CMAKE_CROSSCOMPILING)
    return()
  endif()
  add_test(NAME ${test_name}
    COMMAND ${PROJECT_SOURCE_DIR}/window_common/testing/run_under_atspi.sh ${driver} ${ARGN})
  set_tests_properties(${test_name} PROPERTIES
    SKIP_RETURN_CODE 77
    RESOURCE_LOCK virtual_display
    ENVIRONMENT_MODIFICATION "PLUMORA_LANGUAGE=set:en")
endfunction()

# add_pseudo_translation_test(<program> <library>): the window test pseudo_translation_test.cpp
# over <library>, with the build's pseudo-translation (translations/) embedded, where
# window_common/testing/pseudo_translation.h finds it. It measures texts: on Linux on the
# offscreen platform, whose faces are the system's; under Wine in the real window, since Wine's
# offscreen platform draws in a stand-in face about twice as wide as any that Windows has.
function(add_pseudo_translation_test program library)
  set(name pseudo_translation_test)
  set(target ${program}_${name})
  if(CMAKE_CROSSCOMPILING AND WIN32)
    add_executable(${target} ${name}.cpp)
    target_link_libraries(${target} PRIVATE ${library} Qt6::Test plumora_warnings)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    add_real_window_test(${target} ${library}.${name})
  else()
    add_window_test(${program} ${library} ${name})
  endif()
  set(qm ${CMAKE_BINARY_DIR}/translations/plumora_pseudo.qm)
  set_source_files_properties(${qm} PROPERTIES GENERATED TRUE)
  qt6_add_resources(${target} pseudo_translation PREFIX /pseudo BASE ${CMAKE_BINARY_DIR}/translations
    FILES ${qm})
  add_dependencies(${target} pseudo_translation)
  target_compile_definitions(${target} PRIVATE PLUMORA_PSEUDO_QM=":/pseudo/plumora_pseudo.qm")
endfunction()

# add_languages_test(<program> <library>): the window test languages_test.cpp over <library>, as
# one test for English and one for each shipped language (its data row of that name).
function(add_languages_test program library)
  set(target ${program}_languages_test)
  add_executable(${target} languages_test.cpp)
  target_link_libraries(${target} PRIVATE ${library} Qt6::Test plumora_warnings)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  link_offscreen_platform(${target})
  foreach(language IN ITEMS en LISTS PLUMORA_LANGUAGES)
    add_test(NAME ${library}.languages_test.${language}
             COMMAND ${target} "WindowSpeaksItsLanguage:${language}")
    set_tests_properties(${library}.languages_test.${language} PROPERTIES
      ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen;QT_QPA_PLATFORMTHEME=unset:")
  endforeach()
endfunction()
