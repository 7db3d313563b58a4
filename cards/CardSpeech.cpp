#include "CardSpeech.h"

#include "CardGrid.h"
#include "IntConversion.h"

#include <string>

namespace {

// A caption as it reads, without the "&" that marks its mnemonic.
std::string ColourName(const TButton* button)
{
    const std::string& caption = button->Caption();
    std::string name;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        name += caption[i];
    }
    return name;
}

std::string NumberList(int weight, bool weightColour)
{
    std::string list;
    for (int number : NumbersOnColour(weight, weightColour))
        list += (list.empty() ? "" : ", ") + IntToStr(number);
    return list;
}

}  // namespace

void DescribeCard(int weight, TImage* picture, const TButton* weightButton, const TButton* otherButton,
                  TEdit* weightField, TEdit* zeroField)
{
    const std::string weightColour = ColourName(weightButton);
    const std::string otherColour = ColourName(otherButton);
    const std::string weightNumbers = NumberList(weight, true);
    const std::string otherNumbers = NumberList(weight, false);
    picture->SetAccessibleName(weightColour + ": " + weightNumbers + "; " + otherColour + ": " + otherNumbers);
    picture->SetAccessibleDescription("Os números de 1 a 30 sobre duas cores. Sobre o " + weightColour + ": " +
                                      weightNumbers + ". Sobre o " + otherColour + ": " + otherNumbers + ".");
    weightField->SetAccessibleName("Valor do " + weightColour);
    zeroField->SetAccessibleName("Valor do " + otherColour);
}
