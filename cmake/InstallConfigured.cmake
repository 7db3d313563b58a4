# Included at install time, where the prefix is known (it may be given only
# then): configures `template` with the variables set beside the call and
# installs the result into `destination`, gzipped with GZIP. It is staged in a
# folder of its own under `staging`, so that two installs at once never meet.
function(adivinha_install_configured template destination staging)
  cmake_parse_arguments(PARSE_ARGV 3 arg "GZIP" "" "")
  get_filename_component(name "${template}" NAME_WLE)
  string(RANDOM LENGTH 16 folder)
  set(folder "${staging}/install-${folder}")
  configure_file("${template}" "${folder}/${name}" @ONLY)
  set(file "${folder}/${name}")
  if(arg_GZIP)
    execute_process(COMMAND gzip -9 --no-name "${file}" COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND file .gz)
  endif()
  file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${file}")
  file(REMOVE_RECURSE "${folder}")
  # file(INSTALL) records the file for install_manifest.txt in this function's scope.
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
