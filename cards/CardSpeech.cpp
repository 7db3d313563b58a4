#include "CardSpeech.h"

#include "CardGrid.h"
#include "IntConversion.h"
#include "TLabel.h"

#include <string>
#include <vector>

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

// The numbers on one colour as they are said: a run of three or more as its
// first and last ("16 a 30"), set off by commas; other numbers one after
// another, without the commas after which a voice pauses; the last item
// after "e".
std::string SpokenNumbers(int weight, bool weightColour)
{
    const std::vector<int> numbers = NumbersOnColour(weight, weightColour);
    std::vector<std::pair<std::string, bool>> items;  // each with whether it is a run
    for (std::size_t first = 0; first < numbers.size();) {
        std::size_t last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        if (last - first >= 2) {
            items.emplace_back(IntToStr(numbers[first]) + " a " + IntToStr(numbers[last]), true);
        } else {
            for (std::size_t i = first; i <= last; ++i)
                items.emplace_back(IntToStr(numbers[i]), false);
        }
        first = last + 1;
    }
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " e " : items[i - 1].second || items[i].second ? ", " : " ";
        text += items[i].first;
    }
    return text;
}

// A label's words as a sentence, its blanks single: the points and question
// marks that trail it, spaced apart, would each be read out as a word.
std::string Sentence(const std::string& caption)
{
    std::string words;
    for (char c : caption)
        if (c != ' ' || (!words.empty() && words.back() != ' '))
            words += c;
    const std::size_t end = words.find_last_not_of(" .?");
    const bool question = words.find('?', end == std::string::npos ? 0 : end) != std::string::npos;
    return words.substr(0, end == std::string::npos ? 0 : end + 1) + (question ? "?" : ".");
}

// The card's own words, its labels in design order.
std::string Question(const TForm* card)
{
    std::string text;
    for (int i = 0; i < card->ControlCount(); ++i)
        if (const auto* label = dynamic_cast<const TLabel*>(card->Controls(i)))
            text += (text.empty() ? "" : " ") + Sentence(label->Caption());
    return text;
}

// What a button says with the focus: the numbers on its colour, and the
// colour that holds all the others.
std::string OnColour(const std::string& colour, const std::string& numbers, const std::string& other)
{
    return "Sobre o " + colour + ", " + numbers + ". Os outros, sobre o " + other + ".";
}

}  // namespace

void DescribeCard(TForm* card, int position, int weight, TImage* picture, TButton* weightButton, TButton* otherButton,
                  TEdit* weightField, TEdit* zeroField)
{
    const std::string weightColour = ColourName(weightButton);
    const std::string otherColour = ColourName(otherButton);
    const std::string weightNumbers = SpokenNumbers(weight, true);
    const std::string otherNumbers = SpokenNumbers(weight, false);
    picture->SetAccessibleName("Sobre o " + weightColour + ", " + weightNumbers + ". Sobre o " + otherColour + ", " +
                               otherNumbers + ".");
    picture->SetAccessibleDescription("Os números de 1 a 30 sobre duas cores.");
    card->SetAccessibleName("Cartão " + IntToStr(position) + " de 5");
    card->SetAccessibleDescription(Question(card));
    weightButton->SetAccessibleDescription(OnColour(weightColour, weightNumbers, otherColour));
    otherButton->SetAccessibleDescription(OnColour(otherColour, otherNumbers, weightColour));
    weightField->SetAccessibleName("Valor do " + weightColour);
    zeroField->SetAccessibleName("Valor do " + otherColour);
    const std::string adds = "O que se digita aqui é somado ao número que o jogo revela no fim.";
    weightField->SetAccessibleDescription(adds);
    zeroField->SetAccessibleDescription(adds);
}
