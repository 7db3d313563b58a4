# A window of the game is one declaration, in the CMakeLists.txt of the folder
# that holds its <class>.h, <class>.cpp and <class>.dfm:
#
#   adivinha_window(<library> <class> [START <place>])
#
# It adds the class to the library, builds its design in as
# :/designs/<class>.dfm, and writes beside it how a window of it is made
# (Create in WindowRegistry.h). START is its place in the start-up's order,
# from 1 (the first is the main window); a window without it is made only by
# others. Its registry reference is the class name without its leading T. The
# registry (adivinha_window_registry), the program's table of windows
# (adivinha_window_table), the benchmarks' floor and the design fuzzer take
# the declared windows from here.
function(adivinha_window library class)
  cmake_parse_arguments(PARSE_ARGV 2 window "" START "")
  if(window_UNPARSED_ARGUMENTS OR NOT class MATCHES "^T[A-Za-z0-9_]+$"
     OR NOT "${window_START}" MATCHES "^([1-9][0-9]*)?$")
    message(FATAL_ERROR "adivinha_window(${library} ${class} ${ARGN}): usage: adivinha_window(<library> T<name> [START <place>])")
  endif()
  string(SUBSTRING ${class} 1 -1 reference)
  set(create ${CMAKE_CURRENT_BINARY_DIR}/${class}Create.cpp)
  file(CONFIGURE OUTPUT ${create} @ONLY CONTENT [[
// Written by the build from the window's declaration (cmake/Windows.cmake).
#include "@class@.h"
#include "WindowRegistry.h"

TForm* Create(@class@*& reference, TComponent* owner)
{
    reference = new @class@(owner);
    return reference;
}
]])
  target_sources(${library} PRIVATE ${class}.cpp ${create})
  qt_add_resources(${library} design_${class} PREFIX /designs FILES ${class}.dfm)
  set_property(GLOBAL APPEND PROPERTY ADIVINHA_WINDOWS ${class})
  set_property(GLOBAL PROPERTY ADIVINHA_WINDOW_${class}_DESIGN ${CMAKE_CURRENT_SOURCE_DIR}/${class}.dfm)
  set_property(GLOBAL PROPERTY ADIVINHA_WINDOW_${class}_START "${window_START}")
endfunction()

# The designs of every window declared so far, as full paths, into `out`.
function(adivinha_window_designs out)
  get_property(classes GLOBAL PROPERTY ADIVINHA_WINDOWS)
  set(designs)
  foreach(class IN LISTS classes)
    get_property(design GLOBAL PROPERTY ADIVINHA_WINDOW_${class}_DESIGN)
    list(APPEND designs ${design})
  endforeach()
  set(${out} ${designs} PARENT_SCOPE)
endfunction()

# The declared windows in the table's order into `out`: those made at start-up
# first, by their place (which must run 1, 2, 3 … without a gap), then the rest
# as they were declared.
function(adivinha_windows_in_order out)
  get_property(classes GLOBAL PROPERTY ADIVINHA_WINDOWS)
  set(placed)
  set(later)
  foreach(class IN LISTS classes)
    get_property(place GLOBAL PROPERTY ADIVINHA_WINDOW_${class}_START)
    if(place STREQUAL "")
      list(APPEND later ${class})
    else()
      list(APPEND placed "${place}:${class}")
    endif()
  endforeach()
  list(SORT placed COMPARE NATURAL)
  set(at_start)
  set(expected 1)
  foreach(entry IN LISTS placed)
    string(REPLACE ":" ";" entry ${entry})
    list(GET entry 0 place)
    list(GET entry 1 class)
    if(NOT place EQUAL expected)
      list(JOIN placed ", " taken)
      message(FATAL_ERROR "Windows made at start-up must take the places 1, 2, 3 … once each, "
                          "without a gap; they take ${taken}")
    endif()
    list(APPEND at_start ${class})
    math(EXPR expected "${expected} + 1")
  endforeach()
  set(${out} ${at_start} ${later} PARENT_SCOPE)
endfunction()

# Writes the registry's references and the declarations of their Create
# (WindowRegistry.h includes them as WindowReferences.h) from the
# declarations, into `target`'s build folder, and compiles the references into
# it. Called at the end of the top folder, once every window is declared.
function(adivinha_window_registry target)
  get_property(classes GLOBAL PROPERTY ADIVINHA_WINDOWS)
  set(declarations)
  set(references)
  set(creates)
  set(owns)
  set(definitions)
  foreach(class IN LISTS classes)
    string(SUBSTRING ${class} 1 -1 reference)
    string(APPEND declarations "class ${class};\n")
    string(APPEND references "extern ${class}* ${reference};\n")
    string(APPEND creates "TForm* Create(${class}*& reference, TComponent* owner);\n")
    string(APPEND owns "${class}*& ReferenceOf(const ${class}* window);\n")
    string(APPEND definitions "${class}* ${reference} = nullptr;\n")
    string(APPEND definitions "${class}*& ReferenceOf(const ${class}*)\n{\n    return ${reference};\n}\n")
  endforeach()
  get_target_property(folder ${target} BINARY_DIR)
  file(CONFIGURE OUTPUT ${folder}/WindowReferences.h @ONLY CONTENT [[
// Written by the build from the windows' declarations (cmake/Windows.cmake).
#pragma once

class TComponent;
class TForm;
@declarations@
@references@
@creates@
@owns@]])
  file(CONFIGURE OUTPUT ${folder}/WindowReferences.cpp @ONLY CONTENT [[
// Written by the build from the windows' declarations (cmake/Windows.cmake).
#include "WindowRegistry.h"

@definitions@]])
  target_sources(${target} PRIVATE ${folder}/WindowReferences.cpp)
endfunction()

# Writes the program's table of windows (WindowTable.h's DeclaredWindows) from
# the declarations and compiles it into `target`, which must link every window.
function(adivinha_window_table target)
  adivinha_windows_in_order(classes)
  set(includes)
  set(rows)
  foreach(class IN LISTS classes)
    string(SUBSTRING ${class} 1 -1 reference)
    get_property(place GLOBAL PROPERTY ADIVINHA_WINDOW_${class}_START)
    if(place STREQUAL "")
      set(at_start false)
    else()
      set(at_start true)
    endif()
    string(APPEND includes "#include \"${class}.h\"\n")
    string(APPEND rows "        {\"${class}\", \"${reference}\", ${at_start},\n"
                       "         [] { Application->CreateForm(${reference}); },\n"
                       "         [](TComponent* owner) { return Create(${reference}, owner); },\n"
                       "         [] { return static_cast<TForm*>(${reference}); }},\n")
  endforeach()
  set(table ${CMAKE_CURRENT_BINARY_DIR}/WindowTable.cpp)
  file(CONFIGURE OUTPUT ${table} @ONLY CONTENT [[
// Written by the build from the windows' declarations (cmake/Windows.cmake).
#include "WindowTable.h"

#include "TApplication.h"
@includes@#include "WindowRegistry.h"

const std::vector<DeclaredWindow>& DeclaredWindows()
{
    static const std::vector<DeclaredWindow> windows{
@rows@    };
    return windows;
}
]])
  target_sources(${target} PRIVATE ${table})
endfunction()
