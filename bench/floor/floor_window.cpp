// A bare Qt Widgets program with one window the size and place of card 1.
// Alone it quits once that window has been painted; with --text the window
// holds one line of text, which costs the font set-up any text needs. With
// --press, a focused button in it opens another such window, with a button
// of its own, on each press, as the cards do; then it runs until stopped.
// With --cards it does the game's own start-up work (FloorCards.h).

#include "FloorCards.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <memory>
#include <vector>

namespace {

class FloorWindow : public QWidget {
public:
    explicit FloorWindow(bool quitAfterPaint) : quitAfterPaint_(quitAfterPaint) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (quitAfterPaint_)
            QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    bool quitAfterPaint_;
};

enum class Mode { Bare, Text, Press };

class Windows {
public:
    explicit Windows(Mode mode) : mode_(mode) {}

    void Open()
    {
        auto& window = windows_.emplace_back(std::make_unique<FloorWindow>(mode_ != Mode::Press));
        window->setGeometry(windows_.size() == 1 ? 202 : 203, 133, 544, 375);
        if (mode_ == Mode::Text)
            (new QLabel("Pense em um número . . .", window.get()))->move(216, 248);
        if (mode_ == Mode::Press) {
            auto* button = new QPushButton("&Next", window.get());
            button->setGeometry(8, 0, 75, 25);
            button->setAutoDefault(true);
            button->setFocus();
            QObject::connect(button, &QPushButton::clicked, [this] { Open(); });
        }
        window->show();
        window->activateWindow();
    }

private:
    Mode mode_;
    std::vector<std::unique_ptr<FloorWindow>> windows_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const char* option = argc > 1 ? argv[1] : "";
    if (std::strcmp(option, "--cards") == 0) {
        const auto cards = OpenCards();
        return QApplication::exec();
    }
    Windows windows(std::strcmp(option, "--press") == 0  ? Mode::Press
                    : std::strcmp(option, "--text") == 0 ? Mode::Text
                                                         : Mode::Bare);
    windows.Open();
    return QApplication::exec();
}
