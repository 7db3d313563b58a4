#pragma once

#include "CardData.h"
#include "Settle.h"
#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

// What a modal box showed before the watcher dismissed it.
struct SeenDialog {
    QString title;
    QString text;  // as the box tells and copies it
    bool stopIcon;
    std::string resultAtShow;  // the result field's text when the box appeared
};

// A fresh game per test: the application object, the six windows, and the
// main window shown as the message loop would show it first.
class GameTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Once the application and its windows are made, before card 1 is shown.
    virtual void BeforeCardOneShown() {}

    // Every modal box that opened, each dismissed by `dismiss` (Enter unless
    // a test says otherwise) once `whileOpen` has run.
    std::vector<SeenDialog> dialogs;
    std::function<void(QWidget* box)> dismiss;
    std::function<void(QWidget* box)> whileOpen;

private:
    void WatchDialogs();

    std::unique_ptr<TApplication> application_;
    std::unique_ptr<QObject> watcher_;
};

// Real input: a mouse click on the control, keys into the active window.
void ClickOn(TControl* control);
void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The desktop activating a window of its own accord, as a window manager does
// for a click, Alt+Tab, the task bar, or when another window hides.
void ActivateFromDesktop(TForm* form);

std::vector<TForm*> AllForms();
std::vector<TForm*> VisibleForms();
TForm* ActiveForm();

// The control of `form` that its design names `name`, or none.
TControl* ControlNamed(const TForm* form, const std::string& name);

// Any window of a card's class: its buttons and value fields, found by the
// names CardData.h gives them.
struct CardControls {
    TButton* weightButton;
    TButton* otherButton;
    TEdit* weightEdit;
    TEdit* zeroEdit;
};
CardControls ControlsOf(const TForm* card);

// A card window's picture box.
TImage* PictureOf(const TForm* card);

// Card 1 to 5 as the registry designates it now, and its controls.
TForm* Card(int card);
inline TButton* WeightButton(int card)
{
    return ControlsOf(Card(card)).weightButton;
}
inline TButton* OtherButton(int card)
{
    return ControlsOf(Card(card)).otherButton;
}
inline TEdit* WeightEdit(int card)
{
    return ControlsOf(Card(card)).weightEdit;
}
inline TEdit* ZeroEdit(int card)
{
    return ControlsOf(Card(card)).zeroEdit;
}

// Answers the five cards for `number` by mouse: the weight colour where the
// number has the card's bit, the other colour elsewhere.
void AnswerCardsByMouse(int number);
