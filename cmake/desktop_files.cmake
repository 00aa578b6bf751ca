# What a desktop needs of the two programs on Linux: menu entries, the file types they open,
# icons, AppStream metainfo and manual pages. Entries, types and the scalable icons are installed
# as they are; with WITH_DESKTOP_FILES the PNG icons are rendered from the SVGs and the manual
# pages written from each program's --help (the packages' presets turn it on).

set(plumora_application_ids org.example.plumora.Posewright org.example.plumora.Bundlesmith)
set(plumora_icon_sizes 16 24 32 48 64 128 256)
set(plumora_posewright_summary "compile Plumora character scripts into character files")
set(plumora_bundlesmith_summary "pack files into Plumora mod archives and unpack them")

foreach(id IN LISTS plumora_application_ids)
  install(FILES packaging/linux/${id}.desktop
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES packaging/linux/${id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
endforeach()
install(FILES packaging/linux/plumora.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages)
foreach(program posewright bundlesmith)
  install(FILES packaging/icons/${program}.svg
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
endforeach()

if(NOT WITH_DESKTOP_FILES)
  return()
endif()

include(render_icon)
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)

set(rendered "${PROJECT_BINARY_DIR}/desktop-files")
set(made)
foreach(program posewright bundlesmith)
  foreach(size IN LISTS plumora_icon_sizes)
    set(png "${rendered}/icons/${size}x${size}/${program}.png")
    RenderIcon(${program} ${size} "${png}")
    list(APPEND made "${png}")
    install(FILES "${png}"
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()

  # From the program's own --help and --version and its commands' --help, which need no display,
  # so the page cannot drift from what the program says. The fixed file's place is shown as it is
  # for any user, not as it is for the builder.
  set(commands_include "${rendered}/man/${program}-commands.h2m")
  set(page "${rendered}/man/${program}.1.gz")
  set(user_environment ${CMAKE_COMMAND} -E env --unset=WINEPREFIX HOME=~)
  add_custom_command(
    OUTPUT "${page}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${rendered}/man"
    COMMAND ${user_environment} ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}>
            -DOUTPUT=${commands_include}
            -P "${PROJECT_SOURCE_DIR}/cmake/man_page_commands.cmake"
    COMMAND ${user_environment} "${HELP2MAN}" --no-info --section=1
            "--name=${plumora_${program}_summary}" --include=${commands_include}
            --output=${rendered}/man/${program}.1 $<TARGET_FILE:${program}>
    COMMAND "${GZIP}" -n -9 -f "${rendered}/man/${program}.1"
    DEPENDS ${program} "${PROJECT_SOURCE_DIR}/cmake/man_page_commands.cmake"
    VERBATIM)
  list(APPEND made "${page}")
  install(FILES "${page}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(desktop_files ALL DEPENDS ${made})
