# The app's own pictures: SVG drawings in content/pictures, rasterised at build time with
# rsvg-convert (librsvg2-bin) into PNG files at the same path under the built-in
# resources ("content/pictures/Sprite/Common/button.svg" becomes the resource
# "Sprite/Common/button"), at the size each drawing states.
find_program(NK_RSVG_CONVERT rsvg-convert REQUIRED)
set(NK_PICTURE_SOURCE ${NK_ROOT}/content/pictures)
file(GLOB_RECURSE nk_picture_files CONFIGURE_DEPENDS ${NK_PICTURE_SOURCE}/*.svg)
set(nk_picture_outputs "")
foreach(svg ${nk_picture_files})
  file(RELATIVE_PATH rel ${NK_PICTURE_SOURCE} ${svg})
  string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
  set(png ${NK_RESOURCE_DIR}/${rel_png})
  get_filename_component(png_dir ${png} DIRECTORY)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND ${NK_RSVG_CONVERT} --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Drawing ${rel_png}")
  list(APPEND nk_picture_outputs ${png})
endforeach()
add_custom_target(nk_pictures ALL DEPENDS ${nk_picture_outputs})
add_dependencies(nk_app nk_pictures)
