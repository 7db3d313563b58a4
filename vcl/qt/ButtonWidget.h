#pragma once

#include <QPushButton>

#include <functional>
#include <string>

// A push button as the library's buttons behave: Enter presses it while it
// has the focus, and it is drawn as the default button then. Its caption
// underlines its mnemonic, which the form's window presses (FormWindow::PressMnemonic).
class ButtonWidget : public QPushButton {
public:
    ButtonWidget();

    void SetCaption(const std::string& caption);
    // The letter after the caption's "&", in upper case; 0 when it has none.
    char32_t Mnemonic() const;

    std::function<void()> onClick;

protected:
    bool event(QEvent* event) override;

private:
    // Space as a tap, however fast the taps come: see SpaceKey.
    bool SpaceKey(QKeyEvent& key);

    bool spaceDown_ = false;
    quint64 spaceDownAt_ = 0;
};
