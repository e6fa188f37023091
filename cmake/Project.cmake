# Build rules shared by every folder.
#
# The arrows between folders are kept by the compiler: a library's code is compiled with a
# view of the source tree that holds only its own headers and those of the libraries it links
# (a folder of links under <build>/views), never the tree's root. An include of a folder the
# library may not use fails with "file not found". Tests, benchmarks and the fuzz targets sit
# above everything and see the whole tree (nk_tree).

set(NK_ROOT ${CMAKE_SOURCE_DIR})
set(NK_VIEWS ${CMAKE_BINARY_DIR}/views)

add_library(nk_options INTERFACE)
# Only the shared libraries a program calls into are loaded at its start.
target_link_options(nk_options INTERFACE LINKER:--as-needed)
# Products of single-precision rules must not be fused into a different result.
target_compile_options(nk_options INTERFACE -ffp-contract=off -Wall -Wextra)
if(NK_WERROR)
  target_compile_options(nk_options INTERFACE -Werror)
endif()
if(NK_SANITIZE)
  target_compile_options(nk_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(nk_options INTERFACE -fsanitize=address,undefined)
endif()

add_library(nk_tree INTERFACE)
target_include_directories(nk_tree INTERFACE ${NK_ROOT})
target_link_libraries(nk_tree INTERFACE nk_options)

# nk_include_view(<target> <INTERFACE|PUBLIC|PRIVATE> <folders...>)
# Gives the target a view holding the headers of the folders (each on its own, without its
# sub-folders), at their paths below the tree's root, and marks the folders as owned.
function(nk_include_view target scope)
  set(view ${NK_VIEWS}/${target})
  file(REMOVE_RECURSE ${view})
  foreach(dir ${ARGN})
    file(RELATIVE_PATH rel ${NK_ROOT} ${dir})
    file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
    file(MAKE_DIRECTORY ${view}/${rel})
    foreach(header ${headers})
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${view}/${rel}/${name} SYMBOLIC)
    endforeach()
    set_property(GLOBAL APPEND PROPERTY NK_OWNED_FOLDERS ${dir})
  endforeach()
  target_include_directories(${target} ${scope} ${view})
endfunction()

# nk_library(<name> [DIR <folders...>] [DEPS <targets...>] [EXCLUDE <file names...>])
# One library from the .cpp files of the folders (default: the current one; each without its
# sub-folders, which are libraries of their own), seeing the headers of those folders and of
# DEPS. A library without sources yet is an interface library, so dependants link it all the
# same. <name>_headers is the view alone, for a program that uses header-only constants
# without linking the library.
function(nk_library name)
  cmake_parse_arguments(ARG "" "" "DIR;DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(dirs "")
  set(sources "")
  foreach(dir ${ARG_DIR})
    if(NOT IS_ABSOLUTE ${dir})
      set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    endif()
    cmake_path(NORMAL_PATH dir)
    string(REGEX REPLACE "/$" "" dir ${dir})
    list(APPEND dirs ${dir})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    foreach(file ${found})
      get_filename_component(file_name ${file} NAME)
      if(NOT file_name IN_LIST ARG_EXCLUDE)
        list(APPEND sources ${file})
      endif()
    endforeach()
  endforeach()
  add_library(${name}_headers INTERFACE)
  nk_include_view(${name}_headers INTERFACE ${dirs})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC nk_options ${name}_headers ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE nk_options ${name}_headers ${ARG_DEPS})
  endif()
endfunction()

# Stops the configuration when a folder of sources under one of the roots belongs to no
# library or program: a new folder gets its own nk_library line, with the libraries it may use.
function(nk_check_every_folder_has_a_target)
  nk_check_includes(${ARGN})
  get_property(owned GLOBAL PROPERTY NK_OWNED_FOLDERS)
  set(orphans "")
  foreach(root ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${NK_ROOT}/${root}/*.cpp ${NK_ROOT}/${root}/*.h)
    foreach(file ${files})
      get_filename_component(dir ${file} DIRECTORY)
      if(NOT dir IN_LIST owned)
        file(RELATIVE_PATH rel ${NK_ROOT} ${dir})
        list(APPEND orphans ${rel})
      endif()
    endforeach()
  endforeach()
  if(orphans)
    list(REMOVE_DUPLICATES orphans)
    message(FATAL_ERROR "These folders of sources belong to no library: ${orphans}. Give each its own "
                        "nk_library(nk_<path with _> DIR <folder> DEPS <the libraries it may use>) "
                        "in the CMakeLists.txt of its parent.")
  endif()
endfunction()

# A build step that fails on includes by a relative path ("../persist/X.h"), which would
# reach past a view. It runs again whenever a source of the folders changes.
function(nk_check_includes)
  set(files "")
  foreach(root ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${NK_ROOT}/${root}/*.cpp ${NK_ROOT}/${root}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/includes.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${NK_ROOT} -DSTAMP=${stamp} "-DFOLDERS=${ARGN}"
            -P ${NK_ROOT}/cmake/CheckIncludes.cmake
    DEPENDS ${files} ${NK_ROOT}/cmake/CheckIncludes.cmake
    COMMENT "Checking the include paths"
    VERBATIM)
  add_custom_target(nk_include_paths ALL DEPENDS ${stamp})
endfunction()

# The test build runs under the sanitizers: keep it quick enough to run often.
set(CMAKE_CXX_FLAGS_DEBUG "-g -O1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
