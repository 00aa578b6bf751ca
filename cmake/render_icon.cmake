# RenderIcon(<program> <size> <png>): a build step that draws the program's icon, drawn once as
# SVG in packaging/icons/, at <size> pixels square into <png>; the Linux icons and the .exe icons
# are both made so.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(RenderIcon program size png)
  set(svg "${PROJECT_SOURCE_DIR}/packaging/icons/${program}.svg")
  get_filename_component(folder "${png}" DIRECTORY)
  add_custom_command(
    OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
    COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size} -o "${png}" "${svg}"
    DEPENDS "${svg}"
    VERBATIM)
endfunction()
