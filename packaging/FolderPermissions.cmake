# Run last at install time: every folder that holds only what this install put
# there becomes 0755, as Debian and every distribution want them. CMake makes
# folders under the umask of the one who installs (0700 under umask 0077,
# 0775 under 0002); folders that hold anything else are not ours to change.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
# The manifest names the files without DESTDIR.
set(ours ${CMAKE_INSTALL_MANIFEST_FILES})
list(TRANSFORM ours PREPEND "$ENV{DESTDIR}")
set(folders)
foreach(file IN LISTS ours)
  cmake_path(GET file PARENT_PATH folder)
  # The file's folders up to the prefix.
  foreach(_ RANGE 64)
    cmake_path(IS_PREFIX root "${folder}" NORMALIZE below_root)
    list(FIND folders "${folder}" seen)
    if(NOT below_root OR NOT seen EQUAL -1)
      break()
    endif()
    list(APPEND folders "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
  endforeach()
endforeach()
# The deepest first, so that a folder's own folders are judged before it.
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  file(GLOB entries LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
  set(foreign ${entries})
  if(foreign)
    list(REMOVE_ITEM foreign ${ours})
  endif()
  if(NOT foreign)
    file(CHMOD "${folder}" DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    list(APPEND ours "${folder}")
  endif()
endforeach()
