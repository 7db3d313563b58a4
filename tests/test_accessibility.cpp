// What a screen reader finds in the game's windows: roles, names and the
// texts that tell a card's picture, and the focus shown on a field that is
// too narrow to show it itself.

#include "GameFixture.h"

#include "CardGrid.h"
#include "TFRMJ1.h"
#include "TFRMJ6.h"
#include "TImage.h"
#include "WindowRegistry.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <vector>

using AccessibilityTest = GameTest;

namespace {

QAccessibleInterface* Accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QAccessibleInterface* Accessible(const TControl* control)
{
    return Accessible(control->Handle());
}

QString Name(const TControl* control)
{
    return Accessible(control)->text(QAccessible::Name);
}

QString Caption(const TButton* button)
{
    return QString::fromStdString(button->Caption()).remove('&');
}

// Each colour a text names, in its order, with the numbers that follow it.
std::vector<std::pair<QString, std::vector<int>>> ColourLists(const QString& text, const QString& pattern)
{
    std::vector<std::pair<QString, std::vector<int>>> lists;
    QRegularExpressionMatchIterator match = QRegularExpression(pattern).globalMatch(text);
    while (match.hasNext()) {
        const QRegularExpressionMatch found = match.next();
        std::vector<int> numbers;
        for (const QString& number : found.captured(2).split(", "))
            numbers.push_back(number.toInt());
        lists.emplace_back(found.captured(1), numbers);
    }
    return lists;
}

std::vector<int> Numbers(std::initializer_list<std::pair<int, int>> ranges, int step = 1)
{
    std::vector<int> numbers;
    for (auto [first, last] : ranges)
        for (int number = first; number <= last; number += step)
            numbers.push_back(number);
    return numbers;
}

}  // namespace

// Every card's picture names its two colours as the buttons do, weight colour
// first, each followed by exactly the numbers the grid puts on it: the cells
// that the pictures' own checks read, and the lists of the cards' design.
TEST_F(AccessibilityTest, EveryPictureListsTheNumbersOnEachOfItsColours)
{
    const std::vector<int> onWeightColour[5] = {
        Numbers({{16, 30}}),
        Numbers({{1, 29}}, 2),
        {2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 26, 27, 30},
        Numbers({{8, 15}, {24, 30}}),
        Numbers({{4, 7}, {12, 15}, {20, 23}, {28, 30}}),
    };
    for (int card = 1; card <= 5; ++card) {
        SCOPED_TRACE("card " + std::to_string(card));
        const std::vector<int> weightNumbers = NumbersOnColour(CardOf(card).weight, true);
        const std::vector<int> otherNumbers = NumbersOnColour(CardOf(card).weight, false);
        EXPECT_EQ(weightNumbers, onWeightColour[card - 1]);
        std::vector<int> both = weightNumbers;
        both.insert(both.end(), otherNumbers.begin(), otherNumbers.end());
        std::sort(both.begin(), both.end());
        EXPECT_EQ(both, Numbers({{1, 30}})) << "the other colour holds every number the weight colour does not";
        const std::vector<std::pair<QString, std::vector<int>>> expected = {
            {Caption(WeightButton(card)), weightNumbers}, {Caption(OtherButton(card)), otherNumbers}};

        QAccessibleInterface* picture = Accessible(PictureOf(Card(card)));
        EXPECT_EQ(picture->role(), QAccessible::Graphic);
        const QString name = picture->text(QAccessible::Name);
        const QString description = picture->text(QAccessible::Description);
        EXPECT_EQ(ColourLists(name, R"((\w+): ([\d, ]+))"), expected) << name.toStdString();
        EXPECT_EQ(ColourLists(description, R"(Sobre o (\w+): ([\d, ]+)\.)"), expected) << description.toStdString();
        // The window says the same as it comes up, after the card's own words.
        const QString spoken = Accessible(Card(card))->text(QAccessible::Description);
        EXPECT_EQ(ColourLists(spoken, R"(Sobre o (\w+) estão os números ([\d, ]+)\.)"), expected)
            << spoken.toStdString();
        // And each button, as it takes the focus, the numbers on its own colour.
        const QString buttons = Accessible(WeightButton(card))->text(QAccessible::Description) + " " +
                                Accessible(OtherButton(card))->text(QAccessible::Description);
        EXPECT_EQ(ColourLists(buttons, R"(Sobre o (\w+) estão os números ([\d, ]+)\.)"), expected)
            << buttons.toStdString();
        EXPECT_TRUE(Accessible(WeightButton(card))
                        ->text(QAccessible::Description)
                        .startsWith("Sobre o " + Caption(WeightButton(card)) + " "));
    }
    EXPECT_TRUE(Accessible(FRMJ1)
                    ->text(QAccessible::Description)
                    .startsWith("Pense em um número . . . Clique no Botão  Respectivo a cor em que ele se encotra . . "
                                ". Faça o mesmo nas "
                                "Telas Seguintes . . . Sobre o Vermelho"));
    EXPECT_EQ(Name(PictureOf(FRMJ1)), "Vermelho: 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30; "
                                      "Amarelo: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15");
}

// A magnifier follows the focus to the place the bus tells: in the screen's
// pixels, which a scale factor other than 1 makes more than Qt's own units;
// and the control the bus finds at a point of the screen is the one there.
TEST_F(AccessibilityTest, PlacesAreToldInTheScreensPixels)
{
    FRMJ6->Show();
    for (TForm* form : VisibleForms()) {
        SCOPED_TRACE(form->Caption());
        std::vector<QWidget*> widgets{form->Handle()};
        for (int i = 0; i < form->ControlCount(); ++i)
            widgets.push_back(form->Controls(i)->Handle());
        for (QWidget* widget : widgets) {
            SCOPED_TRACE(Accessible(widget)->text(QAccessible::Name).toStdString());
            const qreal ratio = widget->devicePixelRatioF();
            const QRect inPixels(widget->mapToGlobal(QPoint(0, 0)) * ratio, widget->size() * ratio);
            EXPECT_EQ(Accessible(widget)->rect(), inPixels);
            if (widget != form->Handle() && !widget->size().isEmpty()) {
                const QPoint centre = inPixels.center();
                EXPECT_EQ(Accessible(widget->parentWidget())->childAt(centre.x(), centre.y()), Accessible(widget));
            }
        }
    }
    // The result field's characters, which a magnifier following the caret reads.
    QAccessibleInterface* field = Accessible(FRMJ6->EdResu);
    const QRect digit = field->textInterface()->characterRect(0);
    EXPECT_FALSE(digit.isEmpty());
    EXPECT_TRUE(field->rect().contains(digit));
    EXPECT_EQ(field->textInterface()->offsetAtPoint(digit.center()), 0);
}

// Tabbing into a value field is not silent: it tells whose value it holds.
TEST_F(AccessibilityTest, EachValueFieldIsNamedAfterItsColour)
{
    for (int card = 1; card <= 5; ++card) {
        SCOPED_TRACE("card " + std::to_string(card));
        EXPECT_EQ(Accessible(WeightEdit(card))->role(), QAccessible::EditableText);
        EXPECT_EQ(Name(WeightEdit(card)), "Valor do " + Caption(WeightButton(card)));
        EXPECT_EQ(Name(ZeroEdit(card)), "Valor do " + Caption(OtherButton(card)));
    }
}

// Each window is a frame named by its caption, so a new card is announced.
TEST_F(AccessibilityTest, WindowsAreFramesNamedByTheirCaptions)
{
    for (TForm* form : AllForms()) {
        SCOPED_TRACE(form->Caption());
        EXPECT_EQ(Accessible(form)->role(), QAccessible::Window);
        EXPECT_EQ(Name(form).toStdString(), form->Caption());
    }
}

// The result field is labelled by the text beside it and reads the number.
TEST_F(AccessibilityTest, TheResultFieldIsLabelledAndReadsTheNumber)
{
    QAccessibleInterface* field = Accessible(FRMJ6->EdResu);
    EXPECT_EQ(field->text(QAccessible::Name), "O Número Foi . . .");
    const auto labels = field->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->object(), FRMJ6->Label1->Handle());
    for (const TLabel* label : {FRMJ6->Label2, FRMJ6->Label5, FRMJ6->Label8}) {
        EXPECT_EQ(Accessible(label)->role(), QAccessible::StaticText);
        EXPECT_EQ(Name(label).toStdString(), label->Caption());
    }
    AnswerCardsByMouse(21);
    std::vector<QString> boxes;
    whileOpen = [&boxes](QWidget* box) {
        EXPECT_EQ(Accessible(FRMJ6->EdResu)->text(QAccessible::Value), "21");
        // An alert named by its title and the number, its text a label.
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
        EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
        EXPECT_EQ(alert->text(QAccessible::Name), box->windowTitle() + ". O Número Foi . . . 21");
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(box->findChild<QWidget*>("message"));
        EXPECT_EQ(text->role(), QAccessible::StaticText);
        boxes.push_back(text->text(QAccessible::Name));
    };
    ClickOn(FRMJ6->Button1);
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(boxes, (std::vector<QString>{"Você Não Contava Com Minha Astucia . . .", "Até Mais..."}));
}

struct NarrowField {
    const char* name;
    int card;
    int answered;  // cards answered by their weight colour to reach it
    TEdit* (*field)(int card);
    int tabs;  // from the weight button
};

void PrintTo(const NarrowField& field, std::ostream* out)
{
    *out << field.name;
}

class NarrowFieldTest : public GameTest, public testing::WithParamInterface<NarrowField> {};

// Focus on a field 1 or 0 pixels wide rings it in the highlight colour, just
// outside its designed place; nothing else changes but the field and the
// buttons the focus passed, and once the focus leaves, the window is drawn as
// designed again, pixel for pixel.
TEST_P(NarrowFieldTest, ShowsItsFocusAndLeavesNoTrace)
{
    const NarrowField& c = GetParam();
    for (int card = 1; card <= c.answered; ++card)
        ClickOn(WeightButton(card));
    TForm* form = Card(c.card);
    QWidget* field = c.field(c.card)->Handle();
    ASSERT_TRUE(WeightButton(c.card)->Handle()->hasFocus());
    const auto draw = [form] { return form->ClientHandle()->grab().toImage(); };
    const QImage designed = draw();
    for (int i = 0; i < c.tabs; ++i)
        PressKey(Qt::Key_Tab);
    ASSERT_TRUE(field->hasFocus());
    const QImage focused = draw();
    for (int i = c.tabs; i < 4; ++i)
        PressKey(Qt::Key_Tab);
    ASSERT_TRUE(WeightButton(c.card)->Handle()->hasFocus());
    EXPECT_EQ(draw(), designed);

    const QRect place = field->geometry();
    const QRect ring = place.adjusted(-2, -2, 2, 2);
    const QRect buttons = WeightButton(c.card)->Handle()->geometry() | OtherButton(c.card)->Handle()->geometry();
    const QRgb highlight = field->palette().color(QPalette::Highlight).rgb();
    const qreal ratio = designed.devicePixelRatio();
    int ringed = 0;
    for (int y = 0; y < designed.height(); ++y) {
        for (int x = 0; x < designed.width(); ++x) {
            const QPoint at(qFloor(x / ratio), qFloor(y / ratio));
            if (ring.contains(at) && !place.contains(at)) {
                ringed += focused.pixel(x, y) == highlight && designed.pixel(x, y) != highlight;
                continue;
            }
            EXPECT_TRUE(designed.pixel(x, y) == focused.pixel(x, y) || place.contains(at) || buttons.contains(at))
                << "changed at " << x << "," << y;
        }
    }
    const int ringArea = ring.width() * ring.height() - place.width() * place.height();
    EXPECT_EQ(ringed, ringArea * ratio * ratio);
}

INSTANTIATE_TEST_SUITE_P(Fields, NarrowFieldTest,
                         testing::Values(NarrowField{"edvermelho_1px", 1, 0, WeightEdit, 2},
                                         NarrowField{"EdRosa_0px", 4, 3, WeightEdit, 2},
                                         NarrowField{"EdBrancor_1px", 4, 3, ZeroEdit, 3}),
                         [](const testing::TestParamInfo<NarrowField>& info) { return info.param.name; });
