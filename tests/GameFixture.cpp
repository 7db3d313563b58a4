/*
 * Runs the real windows for the tests: SetUp starts the application and shows card 1, the helpers
 * click, type and look up windows and controls, and a timer records and closes the dialogs that
 * would otherwise hold a test up. Input helpers end in Settle, so a test can look at the outcome
 * at once.
 */
#include "GameFixture.h"

#include "CardGrid.h"
#include "StartUp.h"
#include "TFRMJ1.h"
#include "TFRMJ2.h"
#include "TFRMJ3.h"
#include "TFRMJ4.h"
#include "TFRMJ5.h"
#include "TFRMJ6.h"
#include "WindowRegistry.h"
#include "qt/MessageText.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <stdexcept>

void GameTest::SetUp()
{
    application_ = std::make_unique<TApplication>();
    Application->Initialize();
    CreateWindows();
    // Runs while the windows exist but card 1 is still hidden, the last moment to change something
    // before its first showing.
    BeforeCardOneShown();
    Application->MainForm()->Show();
    Settle();
    WatchDialogs();
}

void GameTest::TearDown()
{
    // The watcher goes first: its timer uses this fixture and the application's widgets, so it
    // must not outlive them.
    watcher_.reset();
    application_.reset();
}

// A modal dialog keeps the click that opened it from returning, but the timer still fires in the
// dialog's event loop, so it is handled from there.
void GameTest::WatchDialogs()
{
    watcher_ = std::make_unique<QObject>();
    auto* timer = new QTimer(watcher_.get());
    QObject::connect(timer, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        const auto* message = modal->findChild<MessageText*>("message");
        // The result field is copied now, which shows what it held while this dialog was open.
        dialogs.push_back({modal->windowTitle(), message ? message->WholeText() : QString(),
                           modal->findChild<QLabel*>("icon") != nullptr,
                           FRMJ6 ? FRMJ6->EdResu->Text() : std::string()});
        // Runs after the recording and before the dismissal, so it finds the dialog still open.
        if (whileOpen)
            whileOpen(modal);
        // Replaces the Return key. A dialog it leaves open is recorded again at the next tick, 2
        // ms later.
        if (dismiss)
            dismiss(modal);
        else
            QTest::keyClick(modal, Qt::Key_Return);
    });
    timer->start(2);
}

void ClickOn(TControl* control)
{
    QTest::mouseClick(control->Handle(), Qt::LeftButton);
    Settle();
}

void PressKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys go to the window that has the focus, as from a real keyboard, not to one the test
    // picks. The assertion leaves only this function; the calling test goes on.
    QWindow* window = QGuiApplication::focusWindow();
    ASSERT_NE(window, nullptr) << "no window is active";
    QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
    Settle();
}

void ActivateFromDesktop(TForm* form)
{
    form->Handle()->activateWindow();
    Settle();
}

namespace {

// Goes down through each form because a card owns the window its answer creates: a card 2 made by
// card 1 is found under card 1, not under the application. Owners come before what they own.
void CollectForms(const TComponent* owner, std::vector<TForm*>& forms)
{
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        if (auto* form = dynamic_cast<TForm*>(owner->Components(i))) {
            forms.push_back(form);
            CollectForms(form, forms);
        }
    }
}

}  // namespace

// Includes hidden forms and instances that the registry no longer designates.
std::vector<TForm*> AllForms()
{
    std::vector<TForm*> all;
    CollectForms(Application, all);
    return all;
}

std::vector<TForm*> VisibleForms()
{
    std::vector<TForm*> visible;
    for (TForm* form : AllForms())
        if (form->Visible())
            visible.push_back(form);
    return visible;
}

TForm* ActiveForm()
{
    for (TForm* form : AllForms())
        if (form->Active())
            return form;
    return nullptr;
}

TControl* ControlNamed(const TForm* form, const std::string& name)
{
    for (int i = 0; i < form->ControlCount(); ++i)
        if (form->Controls(i)->Name() == name)
            return form->Controls(i);
    return nullptr;
}

namespace {

template <class Control>
Control* Named(const TForm* form, const char* name)
{
    // The cast of a null pointer is null, so a missing control and one of another class both end
    // in the exception.
    if (auto* control = dynamic_cast<Control*>(ControlNamed(form, name)))
        return control;
    throw std::logic_error(form->Name() + " has no control " + name + " of the expected class");
}

}  // namespace

// The card's name picks its row in kCards, which tells the weight button and field from the
// others.
CardControls ControlsOf(const TForm* card)
{
    for (const CardData& data : kCards) {
        if (card->Name() == data.window)
            return {Named<TButton>(card, data.weightButton), Named<TButton>(card, data.otherButton),
                    Named<TEdit>(card, data.weightEdit), Named<TEdit>(card, data.zeroEdit)};
    }
    throw std::logic_error(card->Name() + " is not a card");
}

TImage* PictureOf(const TForm* card)
{
    for (int i = 0; i < card->ControlCount(); ++i)
        if (auto* image = dynamic_cast<TImage*>(card->Controls(i)))
            return image;
    throw std::logic_error(card->Name() + " has no picture");
}

// Takes 1 to 5. The array is filled at each call, so it gives the instance designated now, not one
// replaced earlier.
TForm* Card(int card)
{
    TForm* const cards[] = {FRMJ1, FRMJ2, FRMJ3, FRMJ4, FRMJ5};
    return cards[card - 1];
}

// Must go in card order, since each answer creates the next card. For 13 = 1 + 8 + 4, the weight
// buttons are those of cards 2, 4 and 5.
void AnswerCardsByMouse(int number)
{
    for (int card = 1; card <= 5; ++card)
        ClickOn(OnWeightColour(number, CardOf(card).weight) ? WeightButton(card) : OtherButton(card));
}
