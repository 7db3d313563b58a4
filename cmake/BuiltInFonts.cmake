# The designs' font, carried inside the program so that the windows look the
# same with any set of fonts on the machine, or none. It comes from Debian's
# fonts-dejavu-extra at build time, with its licence notice for the program to
# install. Found here once, for the class library and the benchmarks' floor.
find_path(DEJAVU_CONDENSED_DIR DejaVuSansCondensed.ttf PATHS /usr/share/fonts/truetype/dejavu)
find_file(DEJAVU_NOTICE copyright PATHS /usr/share/doc/fonts-dejavu-extra NO_DEFAULT_PATH)
if(NOT DEJAVU_CONDENSED_DIR OR NOT DEJAVU_NOTICE)
  message(FATAL_ERROR "DejaVu Sans Condensed not found: install Debian's fonts-dejavu-extra")
endif()
set(ADIVINHA_BUILT_IN_FONTS
  ${DEJAVU_CONDENSED_DIR}/DejaVuSansCondensed.ttf
  ${DEJAVU_CONDENSED_DIR}/DejaVuSansCondensed-Bold.ttf)
configure_file(${DEJAVU_NOTICE} ${PROJECT_BINARY_DIR}/fonts-dejavu-copyright COPYONLY)
set(ADIVINHA_FONT_NOTICE ${PROJECT_BINARY_DIR}/fonts-dejavu-copyright)

# Builds the fonts into a target under :/fonts, uncompressed (Qt maps them).
function(adivinha_add_built_in_fonts target)
  qt_add_resources(${target} fonts PREFIX /fonts BASE ${DEJAVU_CONDENSED_DIR} OPTIONS --no-compress
                   FILES ${ADIVINHA_BUILT_IN_FONTS})
endfunction()
