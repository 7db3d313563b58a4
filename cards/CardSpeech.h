#pragma once

#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"

// What a screen reader says of a card, once each: as the card comes up, its
// window says which card of five it is and the card's question, and the
// focused button which numbers stand on its colour and which colour holds
// the others; the other button says the same of its colour when the focus
// reaches it. Runs of numbers are said as ranges ("16 a 30"), and nothing is
// worded with punctuation that a screen reader reads out. The picture is
// named by both colours with their numbers. Each value field is named after
// the colour whose button writes it, and says that what is typed there is
// added to the result.
void DescribeCard(TForm* card, int position, int weight, TImage* picture, TButton* weightButton, TButton* otherButton,
                  TEdit* weightField, TEdit* zeroField);
