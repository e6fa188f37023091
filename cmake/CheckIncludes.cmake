# cmake -DROOT=<tree> -DSTAMP=<file> -DFOLDERS=<a;b;...> -P CheckIncludes.cmake
# Fails when a source includes by a path relative to its own folder ("../x/y.h"): such a path
# would reach past the library's view of the tree. Includes name the path from the root.
set(bad "")
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\.?/")
    if(lines)
      file(RELATIVE_PATH rel ${ROOT} ${file})
      list(APPEND bad "${rel}: ${lines}")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "Includes by a relative path (write the path from the tree's root):\n  ${text}")
endif()
file(TOUCH ${STAMP})
