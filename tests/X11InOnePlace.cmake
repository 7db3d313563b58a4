# Fails where a file of the program outside vcl/qt/x11/ includes an X11
# header: a build without X11 leaves that folder out, and only it.
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/vcl/*.cpp" "${SOURCE_DIR}/vcl/*.h" "${SOURCE_DIR}/registry/*.cpp" "${SOURCE_DIR}/registry/*.h"
     "${SOURCE_DIR}/cards/*.cpp" "${SOURCE_DIR}/cards/*.h" "${SOURCE_DIR}/result/*.cpp" "${SOURCE_DIR}/result/*.h"
     "${SOURCE_DIR}/shell/*.cpp" "${SOURCE_DIR}/shell/*.h")
set(found "")
foreach(source IN LISTS sources)
  if(source MATCHES "^vcl/qt/x11/")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^#include [<\"](xcb/|X11/|qt/x11/X11Connection)")
  if(includes)
    list(APPEND found "${source}: ${includes}")
  endif()
endforeach()
if(found)
  list(JOIN found "\n" found)
  message(FATAL_ERROR "X11 outside vcl/qt/x11/:\n${found}")
endif()
list(LENGTH sources count)
message(STATUS "none of the program's other ${count} files includes X11")
