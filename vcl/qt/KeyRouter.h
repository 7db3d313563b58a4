#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Sends keys that reach one of the program's windows on to the window the
// program takes for the active one (`target`), when that is another: the
// desktop activates a newly shown window some milliseconds late, and keys
// typed meanwhile still arrive at the window before it. Mouse input and the
// keys of a modal box go where they arrive.
class KeyRouter : public QObject {
public:
    explicit KeyRouter(std::function<QWidget*()> target) : target_(std::move(target)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<QWidget*()> target_;
};
