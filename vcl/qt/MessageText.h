#pragma once

#include <QTextEdit>

// The text of a message box: plain, as wide as its longest line up to the
// wrap width, broken at word boundaries and, where a word is longer than a
// line, anywhere within it, so that every character shows. Taller than the
// height it is allowed, it scrolls.
class MessageText : public QTextEdit {
public:
    MessageText(const QString& text, int wrapWidth);

    // At most `height` pixels tall; beyond that a scroll bar shows the rest.
    void LimitHeight(int height);
};
