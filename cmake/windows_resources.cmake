# What Windows shows of the two programs: each .exe carries its icon, its version (the project's
# one version) and a manifest that declares it DPI aware. The icon is rendered from the program's
# SVG where WITH_DESKTOP_FILES is on (the packages' presets; it needs rsvg-convert and icotool).
enable_language(RC)

if(WITH_DESKTOP_FILES)
  include(render_icon)
  find_program(ICOTOOL icotool REQUIRED)
endif()

# AddWindowsResources(<program> <product> <description>)
function(AddWindowsResources program product description)
  set(made "${PROJECT_BINARY_DIR}/windows-resources/${program}")
  string(REPLACE " " "" product_id "${product}")
  set(manifest "${made}/${program}.manifest")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in" "${manifest}"
                 @ONLY)
  set(icon_line "")
  set(icon_files "")
  if(WITH_DESKTOP_FILES)
    set(small "")
    foreach(size 16 24 32 48 64 256)
      set(png "${made}/${program}-${size}.png")
      RenderIcon(${program} ${size} "${png}")
      if(NOT size EQUAL 256)
        list(APPEND small "${png}")
      endif()
    endforeach()
    # The largest size is stored as PNG (raw), as Windows takes 256 pixels; a bitmap of it would
    # be a quarter of a megabyte.
    add_custom_command(
      OUTPUT "${made}/${program}.ico"
      COMMAND "${ICOTOOL}" -c -o "${made}/${program}.ico" ${small}
              "--raw=${made}/${program}-256.png"
      DEPENDS ${small} "${made}/${program}-256.png"
      VERBATIM)
    set(icon_line "IDI_ICON1 ICON \"${made}/${program}.ico\"")
    set(icon_files "${made}/${program}.ico")
    # The icon is made here, the program's resources compiled in its own folder: a target of
    # this folder orders the two.
    add_custom_target(${program}_icon DEPENDS "${made}/${program}.ico")
    add_dependencies(${program} ${program}_icon)
  endif()
  set(rc "${made}/${program}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in" "${rc}" @ONLY)
  set_source_files_properties("${rc}" TARGET_DIRECTORY ${program}
                              PROPERTIES OBJECT_DEPENDS "${manifest};${icon_files}")
  target_sources(${program} PRIVATE "${rc}")
endfunction()

AddWindowsResources(posewright Posewright "Posewright, the Plumora character script compiler")
AddWindowsResources(bundlesmith "Plumora Mod Creator" "Bundlesmith, the Plumora Mod Creator")
