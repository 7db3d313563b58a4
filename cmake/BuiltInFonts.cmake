# The designs' font, DejaVu Sans Condensed, is carried inside the program, so
# that the windows look the same with any set of fonts on the machine, or none.
# A distribution that keeps one copy of every font turns the option off: the
# program then finds its system's copy through fontconfig, and the package
# depends on the font package. Found here once, for the class library and the
# benchmarks' floor.
option(ADIVINHA_BUNDLE_FONTS "Build DejaVu Sans Condensed into the program (OFF: the system's, through fontconfig)" ON)

if(ADIVINHA_BUNDLE_FONTS)
  # The font files and their licence notice where Debian, Fedora and Arch keep
  # them, under each prefix of CMAKE_PREFIX_PATH first, then the system's.
  set(share_dirs)
  foreach(prefix IN LISTS CMAKE_PREFIX_PATH CMAKE_SYSTEM_PREFIX_PATH)
    list(APPEND share_dirs ${prefix}/share)
  endforeach()
  list(REMOVE_DUPLICATES share_dirs)
  find_path(DEJAVU_CONDENSED_DIR DejaVuSansCondensed.ttf
            PATHS ${share_dirs} NO_DEFAULT_PATH
            PATH_SUFFIXES fonts/truetype/dejavu fonts/dejavu-sans-fonts fonts/dejavu fonts/TTF
            DOC "Folder of DejaVuSansCondensed.ttf and DejaVuSansCondensed-Bold.ttf")
  # Debian's machine-readable copyright file, or the plain licence file others
  # install; one prefix after the other, since find_file tries each name in
  # every folder before the next name.
  foreach(share IN LISTS share_dirs)
    find_file(DEJAVU_NOTICE NAMES copyright LICENSE
              PATHS ${share} NO_DEFAULT_PATH
              PATH_SUFFIXES doc/fonts-dejavu-extra licenses/dejavu-sans-fonts licenses/dejavu-fonts-common
                            licenses/ttf-dejavu licenses/dejavu-fonts
              DOC "The DejaVu fonts' licence: Debian's copyright file or the upstream LICENSE")
  endforeach()
  if(NOT DEJAVU_CONDENSED_DIR OR NOT EXISTS ${DEJAVU_CONDENSED_DIR}/DejaVuSansCondensed-Bold.ttf)
    message(FATAL_ERROR "DejaVu Sans Condensed not found: install fonts-dejavu-extra (Debian), dejavu-sans-fonts "
                        "(Fedora) or ttf-dejavu (Arch), or name its folder with -DDEJAVU_CONDENSED_DIR=")
  endif()
  if(NOT DEJAVU_NOTICE)
    message(FATAL_ERROR "The DejaVu fonts' licence not found: name it with -DDEJAVU_NOTICE=")
  endif()
  set(ADIVINHA_BUILT_IN_FONTS
    ${DEJAVU_CONDENSED_DIR}/DejaVuSansCondensed.ttf
    ${DEJAVU_CONDENSED_DIR}/DejaVuSansCondensed-Bold.ttf)
  configure_file(${DEJAVU_NOTICE} ${PROJECT_BINARY_DIR}/fonts-dejavu-copyright COPYONLY)
  set(ADIVINHA_FONT_NOTICE ${PROJECT_BINARY_DIR}/fonts-dejavu-copyright)
endif()

# Builds the fonts into a target under :/fonts, uncompressed (Qt maps them).
function(adivinha_add_built_in_fonts target)
  if(NOT ADIVINHA_BUNDLE_FONTS)
    message(FATAL_ERROR "${target} needs the built-in fonts: configure with ADIVINHA_BUNDLE_FONTS=ON")
  endif()
  qt_add_resources(${target} fonts PREFIX /fonts BASE ${DEJAVU_CONDENSED_DIR} OPTIONS --no-compress
                   FILES ${ADIVINHA_BUILT_IN_FONTS})
endfunction()
