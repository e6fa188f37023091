# The built-in resources: content/resources mirrored into <build>/resources, the folder
# the app reads by path when its settings name none. Tools that generate resources write
# into the same folder.
set(NK_RESOURCE_SOURCE ${NK_ROOT}/content/resources)
set(NK_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)
file(GLOB_RECURSE nk_resource_files CONFIGURE_DEPENDS ${NK_RESOURCE_SOURCE}/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/resources.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${NK_RESOURCE_SOURCE} ${NK_RESOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/resources.stamp
  DEPENDS ${nk_resource_files}
  COMMENT "Copying the built-in resources")
add_custom_target(nk_builtin_resources ALL DEPENDS ${CMAKE_BINARY_DIR}/resources.stamp)
target_compile_definitions(nk_platform_assets PRIVATE NK_BUILD_RESOURCE_DIR="${NK_RESOURCE_DIR}")
# The app and every test program link nk_app: the folder is in place before they run.
add_dependencies(nk_app nk_builtin_resources)
