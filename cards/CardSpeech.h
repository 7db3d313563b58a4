#pragma once

#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"

// What a screen reader says of a card. The picture is named by the card's two
// colours, each as its button's caption calls it, weight colour first, each
// followed by the numbers that the grid rule puts on it; its description says
// the same in a sentence. The card's window is described by its labels' texts
// and those sentences, which a screen reader reads as the card comes up. Each
// value field is named after the colour whose button writes it.
void DescribeCard(TForm* card, int weight, TImage* picture, TButton* weightButton, TButton* otherButton,
                  TEdit* weightField, TEdit* zeroField);
