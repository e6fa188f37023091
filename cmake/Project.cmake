# Build rules shared by every folder.

set(NK_ROOT ${CMAKE_SOURCE_DIR})

add_library(nk_options INTERFACE)
target_include_directories(nk_options INTERFACE ${NK_ROOT})
# Products of single-precision rules must not be fused into a different result.
target_compile_options(nk_options INTERFACE -ffp-contract=off -Wall -Wextra)
if(NK_WERROR)
  target_compile_options(nk_options INTERFACE -Werror)
endif()
if(NK_SANITIZE)
  target_compile_options(nk_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(nk_options INTERFACE -fsanitize=address,undefined)
endif()

# nk_library(<name> [DIR <folder>] [DEPS <targets...>])
# One library from every .cpp under DIR (default: the current folder). A folder without
# sources yet becomes an interface library, so dependants link it all the same.
function(nk_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  elseif(NOT IS_ABSOLUTE ${ARG_DIR})
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC nk_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE nk_options ${ARG_DEPS})
  endif()
endfunction()

# The test build runs under the sanitizers: keep it quick enough to run often.
set(CMAKE_CXX_FLAGS_DEBUG "-g -O1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
