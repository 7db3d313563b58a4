// Random sequences of what a player can do, played against the game and
// against a small model of its rules; the two are compared after every step.

#include "GameFixture.h"

#include "Messages.h"
#include "ReferenceStrToInt.h"
#include "TFRMJ6.h"
#include "WindowRegistry.h"
#include "WindowTable.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- the model

constexpr int kResultClass = 6;
// The game's windows by class, 1 to 5 the cards and 6 the result window.
// Any other declared window is class 0: the game never shows it.
constexpr int kOutsideTheGame = 0;
// By card class, 1 to 5: the class whose registry reference its buttons close; 0 for none.
constexpr int kClosedBy[6] = {0, 0, 2, 2, 3, 4};

// A value field: its text and the number that text stands for, if any.
struct Value {
    // The text is kept exactly as typed because it is what gets compared with the program and
    // quoted in an error box, while sums use the number. Typing " +005" gives that text with the
    // number 5; "abc" gives no number.
    std::string text;
    std::optional<std::int64_t> number;
};

// Windows are addressed by their index in GameModel::windows. Nothing is ever removed from that
// vector, so an index stays good after its window is hidden.
struct ModelWindow {
    int cls;
    int owner;  // index of the owning window; -1 for the application
    bool visible;
    Value fields[2];  // a card's weight and other field; a result window's EdResu first
};

struct ModelDialog {
    QString text;
    bool stopIcon;
    // The text of the registered result window at the moment the box opens, which shows that the
    // sum was written before the first message and not after it.
    std::string resultAtShow;  // empty: not compared
};

class GameModel {
public:
    // Indices follow the order of the declared windows that are made at start, which the test
    // relies on when it pairs them with the application's components. All start hidden except the
    // first, the main window.
    GameModel()
    {
        for (const DeclaredWindow& window : DeclaredWindows()) {
            if (!window.madeAtStart)
                continue;
            const int cls = ClassOf(window.reference);
            if (cls != kOutsideTheGame)
                registry[cls] = static_cast<int>(windows.size());
            windows.push_back(NewWindow(cls, -1));
        }
        windows[kMain].visible = true;
    }

    void PressCard(int index, bool weightButton)
    {
        const int cls = windows[index].cls;
        const int weight = CardOf(cls).weight;
        Value* fields = windows[index].fields;
        if (weightButton)
            fields[0] = {std::to_string(weight), weight};
        else  // the other colour also clears the weight: a card counts its last answer
            fields[0] = fields[1] = {"0", 0};
        // A card answered on the screen is its class's card again.
        if (windows[index].visible)
            registry[cls] = index;
        if (kClosedBy[cls])
            Close(registry[kClosedBy[cls]]);
        registry[cls + 1] = static_cast<int>(windows.size());
        windows.push_back(NewWindow(cls + 1, index));
        windows.back().visible = true;
    }

    void PressResult(int index)
    {
        // Both fields of the five registered cards are added, whether those cards are visible or
        // hidden. The 64-bit total cannot wrap: ten fields of at most 2147483647 come to
        // 21474836470.
        std::int64_t sum = 0;
        for (int cls = 1; cls < kResultClass; ++cls) {
            for (const Value& field : windows[registry[cls]].fields) {
                // The first field without a number, going by card class and then weight field
                // first, ends the press with one error box. No result is written and the game
                // stays open.
                if (!field.number) {
                    dialogs.push_back({QString::fromStdString(NotAnInteger(field.text) + "."), true, ""});
                    return;
                }
                sum += *field.number;
            }
        }
        // The sum goes into the window that was pressed, while the first box is checked against
        // the registered result window. With two result windows open, pressing the older one gives
        // it the sum and the expected text at show is still the newer one's "0".
        windows[index].fields[0] = {std::to_string(sum), sum};
        dialogs.push_back({kFirstMessage, false, windows[registry[kResultClass]].fields[0].text});
        dialogs.push_back({kSecondMessage, false, ""});
        Close(kMain);
    }

    // Closing the main window ends the game; any other closes by hiding.
    void Close(int index)
    {
        if (index == kMain)
            over = true;
        else
            windows[index].visible = false;
    }

    void Type(int index, int field, const Value& value) { windows[index].fields[field] = value; }

    static constexpr int kMain = 0;
    std::vector<ModelWindow> windows;
    // Index of the window each class reference designates now, by class. Entry 0 is unused,
    // because windows outside the game are not registered.
    int registry[kResultClass + 1] = {};
    bool over = false;
    std::vector<ModelDialog> dialogs;  // what the last step should have shown

private:
    static int ClassOf(const std::string& reference)
    {
        for (int cls = 1; cls <= kResultClass; ++cls)
            if (reference == "FRMJ" + std::to_string(cls))
                return cls;
        return kOutsideTheGame;
    }

    static ModelWindow NewWindow(int cls, int owner) { return {cls, owner, false, {{"0", 0}, {"0", 0}}}; }
};

// ---------------------------------------------------------------- the program

TForm* Registered(int cls)
{
    // The references change as cards are pressed, so this has to be read after the press whose
    // window is wanted.
    return cls == kResultClass ? FRMJ6 : Card(cls);
}

TButton* ButtonOf(TForm* form, int cls, bool weightButton)
{
    // The result window has a single button, so weightButton is ignored here. The cast is valid
    // only if cls really is the class of form, which callers take from the model.
    if (cls == kResultClass)
        return static_cast<TFRMJ6*>(form)->Button1;
    const CardControls controls = ControlsOf(form);
    return weightButton ? controls.weightButton : controls.otherButton;
}

TEdit* FieldOf(TForm* form, int cls, int field)
{
    if (cls == kResultClass)
        return static_cast<TFRMJ6*>(form)->EdResu;
    const CardControls controls = ControlsOf(form);
    return field == 0 ? controls.weightEdit : controls.zeroEdit;
}

int FieldCount(int cls)
{
    // With no fields to visit, Differences still checks the owner and visibility of such a window.
    if (cls == kOutsideTheGame)
        return 0;
    return cls == kResultClass ? 1 : 2;
}

// Replaces the field's text by typing: a click into it, which makes its
// window the player's choice, then select all, delete, and the keys.
void TypeInto(TEdit* field, const std::string& text)
{
    ClickOn(field);
    QWidget* edit = field->Handle();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Needed for an empty text: keyClicks then sends nothing, and the old text would stay in the
    // field, merely selected.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text));
    Settle();
}

// ---------------------------------------------------------------- the steps

struct Step {
    enum class Kind { PressWeight, PressOther, PressResult, Close, Type };

    Step(Kind kind, int window, int field = 0) : kind(kind), window(window), field(field) {}

    Kind kind;
    int window;
    int field;
    Value value;  // what Type types
};

// The index tells windows of one class apart: "FRMJ2#7" is the window at index 7, of class 2.
std::string WindowName(const GameModel& model, int index)
{
    const int cls = model.windows[index].cls;
    return (cls == kOutsideTheGame ? "a window outside the game" : "FRMJ" + std::to_string(cls)) + "#" +
           std::to_string(index);
}

std::string Describe(const Step& step, const GameModel& model)
{
    const std::string window = WindowName(model, step.window);
    switch (step.kind) {
    case Step::Kind::PressWeight:
        return "press " + window + " weight button";
    case Step::Kind::PressOther:
        return "press " + window + " other button";
    case Step::Kind::PressResult:
        return "press " + window + " result button";
    case Step::Kind::Close:
        return "close " + window + " by its close box";
    case Step::Kind::Type:
        return "type '" + step.value.text + "' into " + window + " field " + std::to_string(step.field);
    }
    return {};
}

// Texts a player might type, each with the number the conversion rule, worked
// out on its own, makes of it: numbers near the edges, in either notation, and
// texts that are almost numbers.
class TextMaker {
public:
    // The generator is shared by reference with RandomStep, so one seed drives both the choice of
    // steps and the typed texts. It must outlive this object.
    explicit TextMaker(std::mt19937& random) : random_(random) {}

    Value Make()
    {
        const unsigned kind = Pick(10);
        const std::string text = kind < 4 ? Decimal() : kind < 7 ? Hexadecimal() : Invalid();
        const std::optional<std::int32_t> number = ReferenceStrToInt(text);
        return {text, number ? std::optional<std::int64_t>(*number) : std::nullopt};
    }

private:
    unsigned Pick(unsigned n) { return random_() % n; }

    std::string Blanks() { return std::string(Pick(3), ' '); }
    std::string Zeros() { return std::string(Pick(3), '0'); }

    std::string Decimal()
    {
        static constexpr std::int64_t kEdges[] = {0, 1, -1, INT32_MAX, INT32_MIN, INT32_MAX - 1, INT32_MIN + 1};
        std::int64_t number;
        switch (Pick(3)) {
        case 0:
            number = kEdges[Pick(std::size(kEdges))];
            break;
        case 1:
            number = static_cast<std::int64_t>(Pick(61)) - 30;
            break;
        default:
            number = static_cast<std::int32_t>(random_());
            break;
        }
        const std::string digits = std::to_string(number < 0 ? -number : number);
        std::string sign = number < 0 ? "-" : "";
        if (number >= 0 && Pick(3) == 0)
            sign = number == 0 && Pick(2) ? "-" : "+";
        return Blanks() + sign + Zeros() + digits;
    }

    std::string Hexadecimal()
    {
        static constexpr const char* kPrefixes[] = {"$", "x", "X", "0x", "0X"};
        static constexpr std::uint32_t kEdges[] = {0, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x1F};
        const std::uint32_t pattern = Pick(2) ? kEdges[Pick(std::size(kEdges))] : static_cast<std::uint32_t>(random_());
        std::string digits;
        for (std::uint32_t rest = pattern; rest || digits.empty(); rest >>= 4) {
            const char* alphabet = Pick(2) ? "0123456789abcdef" : "0123456789ABCDEF";
            digits.insert(digits.begin(), alphabet[rest & 0xF]);
        }
        const std::string prefix = kPrefixes[Pick(std::size(kPrefixes))];
        return Blanks() + prefix + Zeros() + digits;
    }

    std::string Invalid()
    {
        static constexpr const char* kWhole[] = {"",   " ",   "+",   "-",    "$",          "0x",          "abc",
                                                 "1F", "--1", "1 2", "-$1F", "2147483648", "-2147483649", "$100000000"};
        static constexpr const char* kTails[] = {" ", "g", ".5", "-"};
        if (Pick(2))
            return kWhole[Pick(std::size(kWhole))];
        return (Pick(2) ? Decimal() : Hexadecimal()) + kTails[Pick(std::size(kTails))];
    }

    std::mt19937& random_;
};

// One of the actions open to the player in the model's present state: half
// the time on the window shown last, as a player answering the top card
// would, else on any visible one. Presses come four times as often as
// typing into a field or closing, so that games reach the result window.
Step RandomStep(const GameModel& model, std::mt19937& random, TextMaker& texts)
{
    // The list cannot be empty while the game runs: the main window is visible from the start, and
    // closing it sets over, after which the test asks for no more steps.
    std::vector<int> visible;
    for (int i = 0; i < static_cast<int>(model.windows.size()); ++i)
        if (model.windows[i].visible)
            visible.push_back(i);
    const int window = random() % 2 ? visible.back() : visible[random() % visible.size()];

    // Repeated entries act as weights. On a card there are eleven: one close, four of each button
    // and two typing steps. On a result window there are five: one close and four presses; its
    // field is not typed into.
    std::vector<Step> open{{Step::Kind::Close, window}};
    const bool result = model.windows[window].cls == kResultClass;
    for (int repeat = 0; repeat < 4; ++repeat) {
        if (result) {
            open.emplace_back(Step::Kind::PressResult, window);
            continue;
        }
        open.emplace_back(Step::Kind::PressWeight, window);
        open.emplace_back(Step::Kind::PressOther, window);
    }
    if (!result) {
        open.emplace_back(Step::Kind::Type, window, 0);
        open.emplace_back(Step::Kind::Type, window, 1);
    }
    Step step = open[random() % open.size()];
    // Only typing draws a text, so other steps use up no further random numbers.
    if (step.kind == Step::Kind::Type)
        step.value = texts.Make();
    return step;
}

// ---------------------------------------------------------------- the test

class ModelTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void TearDown() override
    {
        GameTest::TearDown();
        // The application destroyed every window through its owners.
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty())
            << QApplication::topLevelWidgets().size() << " windows outlived the application";
    }

    // Plays the step on the program and on the model.
    void Play(const Step& step)
    {
        // Both lists are emptied so that the comparison afterwards sees just the boxes of this
        // step.
        dialogs.clear();
        model_.dialogs.clear();
        TForm* form = windows_[step.window];
        const int cls = model_.windows[step.window].cls;
        switch (step.kind) {
        case Step::Kind::PressWeight:
        case Step::Kind::PressOther: {
            const bool weight = step.kind == Step::Kind::PressWeight;
            ClickOn(ButtonOf(form, cls, weight));
            model_.PressCard(step.window, weight);
            // Keeps windows_ parallel to the model's vector, which has just grown by one. If the
            // program had reused a window, the same pointer would now stand here twice, and
            // Differences looks for that.
            windows_.push_back(Registered(cls + 1));
            break;
        }
        case Step::Kind::PressResult:
            ClickOn(ButtonOf(form, cls, true));
            model_.PressResult(step.window);
            break;
        case Step::Kind::Close:
            form->Handle()->close();
            Settle();
            model_.Close(step.window);
            break;
        case Step::Kind::Type:
            TypeInto(FieldOf(form, cls, step.field), step.value.text);
            model_.Type(step.window, step.field, step.value);
            break;
        }
    }

    // What differs between the program and the model, one line each.
    std::vector<std::string> Differences() const
    {
        std::vector<std::string> differences;
        auto differ = [&](const std::string& what, const auto& program, const auto& model) {
            if (program != model) {
                std::ostringstream line;
                line << what << ": program " << program << ", model " << model;
                differences.push_back(line.str());
            }
        };
        differ("game over", Application->Terminated(), model_.over);

        const std::vector<TForm*> all = AllForms();
        differ("windows", all.size(), model_.windows.size());
        // The set drops repeated pointers, so a smaller size means that two entries are the same
        // window.
        if (std::set<TForm*>(windows_.begin(), windows_.end()).size() != windows_.size())
            differences.push_back("a press stored an existing window in the registry instead of a new one");
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            const ModelWindow& window = model_.windows[i];
            TForm* form = windows_[i];
            const std::string name = WindowName(model_, static_cast<int>(i));
            // The pointer is looked up before it is used, since a form that is no longer in the
            // program's list may have been destroyed.
            if (std::find(all.begin(), all.end(), form) == all.end()) {
                differences.push_back(name + " is not among the program's windows");
                continue;
            }
            // A window made by a press belongs to the window whose button was pressed; those made
            // at start belong to the application.
            const TComponent* owner = window.owner < 0 ? static_cast<TComponent*>(Application) : windows_[window.owner];
            differ(name + " owned by the expected one", form->Owner() == owner, true);
            differ(name + " visible", form->Visible(), window.visible);
            for (int field = 0; field < FieldCount(window.cls); ++field)
                differ(name + " field " + std::to_string(field), FieldOf(form, window.cls, field)->Text(),
                       window.fields[field].text);
        }
        // Compares the forms themselves, not their contents, as two windows of one class can look
        // alike.
        for (int cls = 1; cls <= kResultClass; ++cls)
            differ("FRMJ" + std::to_string(cls) + " designates the expected window",
                   Registered(cls) == windows_[model_.registry[cls]], true);

        differ("message boxes", dialogs.size(), model_.dialogs.size());
        // Stops at the shorter list, since a differing count is already reported above and the
        // extra boxes have no counterpart.
        for (std::size_t i = 0; i < std::min(dialogs.size(), model_.dialogs.size()); ++i) {
            const std::string box = "message box " + std::to_string(i + 1);
            differ(box + " text", dialogs[i].text.toStdString(), model_.dialogs[i].text.toStdString());
            differ(box + " title", dialogs[i].title.toStdString(), std::string("model_tests"));
            differ(box + " stop icon", dialogs[i].stopIcon, model_.dialogs[i].stopIcon);
            if (!model_.dialogs[i].resultAtShow.empty())
                differ(box + " shown with the result", dialogs[i].resultAtShow, model_.dialogs[i].resultAtShow);
        }
        return differences;
    }

    GameModel model_;
    // Entry i here and entry i of model_.windows are the same window; steps and owners use that
    // index for both.
    std::vector<TForm*> windows_;  // the program's window for each of the model's
};

TEST_P(ModelTest, EveryStepMatchesTheModel)
{
    const int seed = GetParam();
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    TextMaker texts(random);
    // Has to happen before the first step, while the application's components are just the windows
    // made at start, in the order the model added them.
    for (int i = 0; i < Application->ComponentCount(); ++i)
        windows_.push_back(static_cast<TForm*>(Application->Components(i)));

    // From 1 to 20 steps, fewer if a step ends the game.
    const int length = 1 + static_cast<int>(random() % 20);
    std::vector<std::string> played;
    for (int n = 0; n < length && !model_.over; ++n) {
        const Step step = RandomStep(model_, random, texts);
        played.push_back(Describe(step, model_));
        Play(step);
        const std::vector<std::string> differences = Differences();
        // The test ends at the first step that differs, because later steps would start from
        // states that already disagree.
        if (differences.empty())
            continue;
        std::ostringstream report;
        report << "seed " << seed << " (replay: --gtest_filter='Sequences/ModelTest.EveryStepMatchesTheModel/" << seed
               << "'), after step " << n + 1 << ":\n";
        for (const std::string& difference : differences)
            report << "  " << difference << "\n";
        report << "steps:\n";
        for (std::size_t s = 0; s < played.size(); ++s)
            report << "  " << s + 1 << ". " << played[s] << "\n";
        FAIL() << report.str();
    }
}

// The number at the end of a test's name is its position in the range. It equals the seed only
// because the range starts at 0 and goes up by one, and the replay filter in the report depends on
// that.
INSTANTIATE_TEST_SUITE_P(Sequences, ModelTest, testing::Range(0, 1000));

}  // namespace
