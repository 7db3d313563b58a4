#pragma once

#include <QTextLayout>

#include <cstddef>
#include <string>

// Where the caret may stop in a long line of text, found in a stretch of
// the text around the place asked about rather than in the whole, so that
// a move in a text of millions of characters costs what it costs in a short
// one: the stretch grows until the stop found lies clear of its cut ends.

// The next stop after position (forward) or before it: a character's
// (SkipCharacters: whole graphemes, never half a surrogate pair) or a word's
// start (SkipWords), as Qt's text layout finds them.
std::size_t CursorStop(const std::u16string& text, std::size_t position, bool forward, QTextLayout::CursorMode mode);

// The first grapheme boundary at or after position.
std::size_t GraphemeEdge(const std::u16string& text, std::size_t position);

// The word under position, as a double click selects it: from its start to
// its end, without the blanks after it.
std::pair<std::size_t, std::size_t> WordAt(const std::u16string& text, std::size_t position);

// A copy of [from, to) of the text.
QString Stretch(const std::u16string& text, std::size_t from, std::size_t to);
// The same without a copy: valid only while the text is unchanged, so it
// must never be kept (a QString made from it, or copied, shares its data).
QString StretchInPlace(const std::u16string& text, std::size_t from, std::size_t to);
