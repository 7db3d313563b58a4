/*
 * Edits a line of UTF-16 text and keeps its history as steps, each holding a place, a length and
 * the text displaced there. Undo and Redo swap that text with what stands in the line, so one step
 * serves both directions. Steps below done_ can be undone, the rest redone. Replace, Undo and Redo
 * return the range changed as place, length removed and length inserted.
 */
#include "qt/EditedLine.h"

#include <algorithm>
#include <utility>

std::u16string_view EditedLine::Selected() const
{
    // The view points into text_, so it is good only until the next edit.
    return std::u16string_view(text_).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditedLine::Reset(std::u16string text)
{
    text_ = std::move(text);
    caret_ = anchor_ = text_.size();
    steps_.clear();
    done_ = 0;
    inRun_ = false;
}

void EditedLine::Select(std::size_t anchor, std::size_t caret)
{
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
    // Even a move to the same place ends the run, so the next letter starts a step of its own.
    inRun_ = false;
}

// Letters typed one after another join into one step, and so do characters
// erased one after another by the same key, as long as the caret stayed.
bool EditedLine::Joins(const Step& last, std::size_t from, std::size_t to, std::u16string_view inserted,
                       Kind kind) const
{
    if (!inRun_ || kind == Kind::Other || kind != last.kind)
        return false;
    if (kind == Kind::Typing)
        return from == to && from == last.at + last.inserted && !inserted.empty();
    return inserted.empty() && last.inserted == 0 && (to == last.at || from == last.at);
}

EditedLine::Change EditedLine::Replace(std::size_t from, std::size_t to, std::u16string_view inserted, Kind kind)
{
    to = std::min(to, text_.size());
    from = std::min(from, to);
    if (from == to && inserted.empty())
        return {from, 0, 0};
    // A real edit drops the undone steps; the empty one above returns early and keeps them.
    steps_.resize(done_);
    if (!steps_.empty() && Joins(steps_.back(), from, to, inserted, kind)) {
        Step& last = steps_.back();
        if (kind == Kind::Typing) {
            last.inserted += inserted.size();
        } else if (to == last.at) {
            // Erasing backwards: in "abcd", "c" then "b" gives removed "bc" and place 1.
            last.removed.insert(0, text_, from, to - from);
            last.at = from;
        } else {
            last.removed.append(text_, from, to - from);
        }
    } else {
        // Must come before text_ changes, as it saves the old text and selection for Undo.
        steps_.push_back({from, inserted.size(), text_.substr(from, to - from), anchor_, caret_, kind});
        ++done_;
    }
    text_.replace(from, to - from, inserted);
    caret_ = anchor_ = from + inserted.size();
    inRun_ = kind != Kind::Other;
    return {from, to - from, inserted.size()};
}

EditedLine::Change EditedLine::Undo()
{
    if (!CanUndo())
        return {};
    Step& step = steps_[--done_];
    std::u16string inserted = text_.substr(step.at, step.inserted);
    text_.replace(step.at, step.inserted, step.removed);
    // Taken before the swap overwrites the lengths: undoing "ab" to "xyz" at 0 returns {0, 3, 2}.
    const Change change{step.at, step.inserted, step.removed.size()};
    step.inserted = step.removed.size();
    step.removed = std::move(inserted);
    anchor_ = step.anchor;
    caret_ = step.caret;
    inRun_ = false;
    return change;
}

EditedLine::Change EditedLine::Redo()
{
    if (!CanRedo())
        return {};
    Step& step = steps_[done_++];
    std::u16string removed = text_.substr(step.at, step.inserted);
    text_.replace(step.at, step.inserted, step.removed);
    const Change change{step.at, step.inserted, step.removed.size()};
    step.inserted = step.removed.size();
    step.removed = std::move(removed);
    // Unlike Undo, which restores the earlier selection, this leaves the caret after the text put
    // back.
    caret_ = anchor_ = step.at + step.inserted;
    inRun_ = false;
    return change;
}
