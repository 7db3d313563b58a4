#pragma once

#include <QString>
#include <QTextEdit>

#include <optional>

class QTextDocument;

// The text of a message box: plain, as wide as its longest line up to the
// wrap width, broken at word boundaries and, where a word is longer than a
// line, anywhere within it, so that every character shows. A text taller
// than the height it is allowed shows as much as fits, ending in "…"; only
// that much is ever laid out, so a text of megabytes shows as fast as a
// line, whatever blanks it holds. Its accessible text and Ctrl+C on its box
// give the whole text, exactly as given.
class MessageText : public QTextEdit {
public:
    // Where in the text a part stands that is someone else's, a field's
    // text, say: it is drawn isolated from the sentence around it, so that
    // right-to-left letters or direction marks in it keep to their place.
    struct Part {
        qsizetype start;
        qsizetype length;
    };

    explicit MessageText(int wrapWidth);

    // Shows `text` in at most `height` pixels.
    void SetText(const QString& text, int height, std::optional<Part> isolated = std::nullopt);

    const QString& WholeText() const { return whole_; }
    bool Shortened() const { return shortened_; }
    // Where the whole text's character at `offset` stands in the text as
    // drawn, the document's; -1 where it is not drawn (cut off by "…").
    int ShownPosition(qsizetype offset) const;
    // The whole text's offset of the document's `position`.
    qsizetype WholeOffset(int position) const;

private:
    // Lays `text` out in `document` as the box shows it; returns its height.
    int LayOut(QTextDocument& document, const QString& text) const;
    // How much of `text` to show so that it fits in `height`, "…" included.
    QString Fitting(const QString& text, int height) const;

    int wrapWidth_;
    QString whole_;
    bool shortened_ = false;
    // Where the isolated part starts and ends in the whole text, and how
    // many of the whole text's characters are drawn.
    qsizetype isolateStart_ = -1;
    qsizetype isolateEnd_ = -1;
    qsizetype drawn_ = 0;
};
