# The app's own pictures: SVG drawings in content/pictures, rasterised at build time into
# PNG files at the same path under the built-in resources ("content/pictures/Sprite/Common/
# button.svg" becomes the resource "Sprite/Common/button"). The pictures of the content
# catalog (content/catalog) are drawn by the packer's build step.
nk_rasterise(${NK_ROOT}/content/pictures ${NK_RESOURCE_DIR} nk_picture_outputs)
add_custom_target(nk_pictures ALL DEPENDS ${nk_picture_outputs})
add_dependencies(nk_app nk_pictures)
