# The help menu's pages (content/web/help) and, beside them, the feature help's pictures
# (the built-in resources' Image/ folder): published with the packed content, which the
# content host serves, under help/ and help/img/.
set(nk_help_dir ${CMAKE_BINARY_DIR}/content/help)
file(GLOB nk_help_pages CONFIGURE_DEPENDS ${NK_ROOT}/content/web/help/*.html ${NK_ROOT}/content/web/help/*.css)
set(nk_help_outputs "")
foreach(page ${nk_help_pages})
  get_filename_component(name ${page} NAME)
  add_custom_command(OUTPUT ${nk_help_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${page} ${nk_help_dir}/${name}
    DEPENDS ${page})
  list(APPEND nk_help_outputs ${nk_help_dir}/${name})
endforeach()
foreach(picture ${nk_picture_outputs})
  if(NOT picture MATCHES "/Image/[^/]+\\.png$")
    continue()
  endif()
  get_filename_component(name ${picture} NAME)
  add_custom_command(OUTPUT ${nk_help_dir}/img/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${picture} ${nk_help_dir}/img/${name}
    DEPENDS ${picture})
  list(APPEND nk_help_outputs ${nk_help_dir}/img/${name})
endforeach()
add_custom_target(nk_help_pages ALL DEPENDS ${nk_help_outputs})
add_dependencies(nk_app nk_help_pages)
