#pragma once

#include <QString>
#include <QTextEdit>

class QTextDocument;

// The text of a message box: plain, as wide as its longest line up to the
// wrap width, broken at word boundaries and, where a word is longer than a
// line, anywhere within it, so that every character shows. A text taller
// than the height it is allowed shows as much as fits, ending in "…"; only
// that much is ever laid out, so a text of megabytes shows as fast as a
// line. Its accessible text and Ctrl+C on its box give the whole text.
class MessageText : public QTextEdit {
public:
    explicit MessageText(int wrapWidth);

    // Shows `text` in at most `height` pixels.
    void SetText(const QString& text, int height);

    const QString& WholeText() const { return whole_; }
    bool Shortened() const { return shortened_; }

private:
    // Lays `text` out in `document` as the box shows it; returns its height.
    int LayOut(QTextDocument& document, const QString& text) const;
    // How much of `text` to show so that it fits in `height`, "…" included.
    QString Fitting(const QString& text, int height) const;

    int wrapWidth_;
    QString whole_;
    bool shortened_ = false;
};
