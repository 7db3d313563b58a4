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
#include <QPushButton>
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

// Each colour a text names, in its order, with the numbers that follow it:
// ranges ("16 a 30") and single numbers.
std::vector<std::pair<QString, std::vector<int>>> ColourLists(const QString& text, const QString& pattern)
{
    std::vector<std::pair<QString, std::vector<int>>> lists;
    QRegularExpressionMatchIterator match = QRegularExpression(pattern).globalMatch(text);
    while (match.hasNext()) {
        const QRegularExpressionMatch found = match.next();
        std::vector<int> numbers;
        QRegularExpressionMatchIterator item =
            QRegularExpression(R"((\d+)(?: a (\d+))?)").globalMatch(found.captured(2));
        while (item.hasNext()) {
            const QRegularExpressionMatch range = item.next();
            const int first = range.captured(1).toInt();
            const int last = range.captured(2).isEmpty() ? first : range.captured(2).toInt();
            for (int number = first; number <= last; ++number)
                numbers.push_back(number);
        }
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
        EXPECT_EQ(ColourLists(name, R"(Sobre o (\w+), ([\d ae,]+)\.)"), expected) << name.toStdString();
        EXPECT_EQ(picture->text(QAccessible::Description), "Os números de 1 a 30 sobre duas cores.");
        // Each button, as it takes the focus, the numbers on its own colour,
        // and the other colour by name alone.
        const QString onButtons = R"(Sobre o (\w+), ([\d ae,]+)\. Os outros, sobre o (\w+)\.)";
        const QString weight = Accessible(WeightButton(card))->text(QAccessible::Description);
        const QString other = Accessible(OtherButton(card))->text(QAccessible::Description);
        EXPECT_EQ(ColourLists(weight + " " + other, onButtons), expected) << (weight + " " + other).toStdString();
        EXPECT_TRUE(weight.endsWith("Os outros, sobre o " + Caption(OtherButton(card)) + ".")) << weight.toStdString();
        EXPECT_TRUE(other.endsWith("Os outros, sobre o " + Caption(WeightButton(card)) + ".")) << other.toStdString();
        // The window says which card it is and its question, and no number
        // list, which its focused button says.
        EXPECT_EQ(Name(Card(card)), "Cartão " + QString::number(card) + " de 5");
        const QString question = Accessible(Card(card))->text(QAccessible::Description);
        EXPECT_FALSE(question.contains(QRegularExpression(R"(\d)"))) << question.toStdString();
        if (card > 1) {
            EXPECT_EQ(question, "O número escolhido esta em que cor?");
        }
    }
    // Its words as designed, without the spaced points read out one by one.
    EXPECT_EQ(Accessible(FRMJ1)->text(QAccessible::Description),
              "Pense em um número. Clique no Botão Respectivo a cor em que ele se encotra. Faça o mesmo nas Telas "
              "Seguintes.");
    EXPECT_EQ(Name(PictureOf(FRMJ1)), "Sobre o Vermelho, 16 a 30. Sobre o Amarelo, 1 a 15.");
    // Runs of three or more as ranges, others one by one.
    EXPECT_EQ(Accessible(WeightButton(5))->text(QAccessible::Description),
              "Sobre o Verde, 4 a 7, 12 a 15, 20 a 23 e 28 a 30. Os outros, sobre o Cinza.");
    EXPECT_EQ(Accessible(WeightButton(3))->text(QAccessible::Description),
              "Sobre o Preto, 2 3 6 7 10 11 14 15 18 19 22 23 26 27 e 30. Os outros, sobre o Verde.");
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
    // The result field's characters, which a magnifier following the caret reads,
    // once it holds a number (its designed 0 reads as no text).
    FRMJ6->EdResu->SetText("21");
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
        for (TEdit* field : {WeightEdit(card), ZeroEdit(card)})
            EXPECT_EQ(Accessible(field)->text(QAccessible::Description),
                      "O que se digita aqui é somado ao número que o jogo revela no fim.");
    }
}

// Each window is a frame, so a new card is announced: a card by its place
// among the five, the result window by its heading.
TEST_F(AccessibilityTest, WindowsAreFramesNamedForTheEar)
{
    for (int card = 1; card <= 5; ++card)
        EXPECT_EQ(Accessible(Card(card))->role(), QAccessible::Window);
    EXPECT_EQ(Accessible(FRMJ6)->role(), QAccessible::Window);
    EXPECT_EQ(Name(FRMJ6), "Para Saber o Número que Você Pensou");
    EXPECT_EQ(Accessible(FRMJ6)->text(QAccessible::Description), "Clique Aqui, com Alt C, mostra o número.");
}

class ResultFieldTest : public GameTest, public testing::WithParamInterface<int> {};

// The result field is labelled by the text beside it; it reads as empty
// while it shows its designed "0", which is no answer, and reads the number
// once it holds it, which each box then says first: 0 too, which leaves the
// field's text as it was.
TEST_P(ResultFieldTest, IsLabelledAndReadsTheNumber)
{
    const int number = GetParam();
    QAccessibleInterface* field = Accessible(FRMJ6->EdResu);
    EXPECT_EQ(field->text(QAccessible::Name), "O Número Foi");
    EXPECT_EQ(Name(FRMJ6->Label1), "O Número Foi");
    const auto labels = field->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->object(), FRMJ6->Label1->Handle());
    EXPECT_EQ(FRMJ6->EdResu->Text(), "0");
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Value), "");
    ASSERT_NE(field->textInterface(), nullptr);
    EXPECT_EQ(field->textInterface()->characterCount(), 0);
    EXPECT_EQ(field->textInterface()->selectionCount(), 0);
    for (const TLabel* label : {FRMJ6->Label2, FRMJ6->Label5, FRMJ6->Label8}) {
        EXPECT_EQ(Accessible(label)->role(), QAccessible::StaticText);
        EXPECT_EQ(Name(label).toStdString(), label->Caption());
    }
    AnswerCardsByMouse(number);
    std::vector<QString> boxes;
    whileOpen = [&boxes, number](QWidget* box) {
        const QString expected = QString::number(number);
        QAccessibleInterface* result = Accessible(FRMJ6->EdResu);
        EXPECT_EQ(result->text(QAccessible::Value), expected);
        ASSERT_NE(result->textInterface(), nullptr);
        EXPECT_EQ(result->textInterface()->text(0, result->textInterface()->characterCount()), expected);
        // An alert named by the number alone, its text a label; OK adds nothing.
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
        EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
        EXPECT_EQ(alert->text(QAccessible::Name), expected);
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(box->findChild<QWidget*>("message"));
        EXPECT_EQ(text->role(), QAccessible::StaticText);
        boxes.push_back(text->text(QAccessible::Name));
        for (const QPushButton* ok : box->findChildren<QPushButton*>())
            EXPECT_EQ(
                QAccessible::queryAccessibleInterface(const_cast<QPushButton*>(ok))->text(QAccessible::Description),
                "");
    };
    ClickOn(FRMJ6->Button1);
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(boxes, (std::vector<QString>{"Você Não Contava Com Minha Astucia . . .", "Até Mais..."}));
}

INSTANTIATE_TEST_SUITE_P(Numbers, ResultFieldTest, testing::Values(21, 0, 31));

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
