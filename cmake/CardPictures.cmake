# The five card pictures, listed once: built into the cards, and into the
# design fuzzer so that designs naming them read as in the game.
set(ADIVINHA_CARD_PICTURES_DIR ${PROJECT_SOURCE_DIR}/cards/pictures)
set(ADIVINHA_CARD_PICTURES card1.jpg card2.jpg card3.jpg card4.jpg card5.jpg)

# Builds the pictures into a target under :/pictures.
function(adivinha_add_card_pictures target)
  list(TRANSFORM ADIVINHA_CARD_PICTURES PREPEND ${ADIVINHA_CARD_PICTURES_DIR}/ OUTPUT_VARIABLE files)
  qt_add_resources(${target} card_pictures PREFIX /pictures BASE ${ADIVINHA_CARD_PICTURES_DIR} FILES ${files})
endfunction()
