/*
 * Turns a card's captions, labels and weight into the texts that a screen reader speaks.
 * DescribeCard first works out both colour names and both number lists, then builds its texts from
 * those strings, so the picture, the window and the buttons cannot disagree. It copies captions
 * and labels as they stand at the call; a later change to them needs another call.
 */
#include "CardSpeech.h"

#include "CardGrid.h"
#include "IntConversion.h"
#include "TLabel.h"

#include <string>

namespace {

// A caption as it reads, without the "&" that marks its mnemonic.
std::string ColourName(const TButton* button)
{
    const std::string& caption = button->Caption();
    std::string name;
    // The character after an "&" is copied without being tested, so "&Azul" gives "Azul" and
    // "A&&B" gives "A&B"; an "&" at the very end is kept.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        name += caption[i];
    }
    return name;
}

std::string NumberList(int weight, bool weightColour)
{
    // While the list is empty no comma is put in front: weight 16 on its own colour gives "16, 17"
    // and so on to "30".
    std::string list;
    for (int number : NumbersOnColour(weight, weightColour))
        list += (list.empty() ? "" : ", ") + IntToStr(number);
    return list;
}

// The card's own words, its labels in design order.
std::string Instructions(const TForm* card)
{
    // The space after each label keeps the last one apart from the sentences that DescribeCard
    // appends.
    std::string text;
    for (int i = 0; i < card->ControlCount(); ++i)
        if (const auto* label = dynamic_cast<const TLabel*>(card->Controls(i)))
            text += label->Caption() + " ";
    return text;
}

}  // namespace

// The pointers are used without a null test, so a card calls this after ReadDesign has filled its
// fields.
void DescribeCard(TForm* card, int weight, TImage* picture, TButton* weightButton, TButton* otherButton,
                  TEdit* weightField, TEdit* zeroField)
{
    const std::string weightColour = ColourName(weightButton);
    const std::string otherColour = ColourName(otherButton);
    const std::string weightNumbers = NumberList(weight, true);
    const std::string otherNumbers = NumberList(weight, false);
    picture->SetAccessibleName(weightColour + ": " + weightNumbers + "; " + otherColour + ": " + otherNumbers);
    picture->SetAccessibleDescription("Os números de 1 a 30 sobre duas cores. Sobre o " + weightColour + ": " +
                                      weightNumbers + ". Sobre o " + otherColour + ": " + otherNumbers + ".");
    // Spoken, a colon would be read out as a word.
    const std::string onWeight = "Sobre o " + weightColour + " estão os números " + weightNumbers + ".";
    const std::string onOther = "Sobre o " + otherColour + " estão os números " + otherNumbers + ".";
    card->SetAccessibleDescription(Instructions(card) + onWeight + " " + onOther);
    // Heard with the focus, each button tells the numbers on its colour.
    weightButton->SetAccessibleDescription(onWeight);
    otherButton->SetAccessibleDescription(onOther);
    weightField->SetAccessibleName("Valor do " + weightColour);
    zeroField->SetAccessibleName("Valor do " + otherColour);
}
