# SVG drawings rasterised at build time with rsvg-convert (librsvg2-bin), each at the size
# it states, into PNG files at the same relative path.
find_program(NK_RSVG_CONVERT rsvg-convert REQUIRED)

# nk_rasterise(<source folder> <output folder> <variable>): a build rule for each SVG file
# under the source folder; the variable receives the PNG files.
function(nk_rasterise source out variable)
  file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${source}/*.svg)
  set(pngs "")
  foreach(svg ${svgs})
    file(RELATIVE_PATH rel ${source} ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" rel_png ${rel})
    set(png ${out}/${rel_png})
    get_filename_component(png_dir ${png} DIRECTORY)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
      COMMAND ${NK_RSVG_CONVERT} --format=png --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Drawing ${rel_png}")
    list(APPEND pngs ${png})
  endforeach()
  set(${variable} ${pngs} PARENT_SCOPE)
endfunction()
