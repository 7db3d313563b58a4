#pragma once

#include <QPushButton>

#include <functional>

// A push button as the library's buttons behave: Enter presses it while it
// has the focus, and it is drawn as the default button then; its mnemonic
// clicks at once; a plain letter goes to the form's mnemonics.
class ButtonWidget : public QPushButton {
public:
    ButtonWidget();

    std::function<void()> onClick;
    std::function<bool(QChar)> onLetter;  // true when a mnemonic took the letter

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
