#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A single line of text being edited, with no toolkit: the text once, the
// caret and the selection's other end, and the edits to undo and redo as
// ranges, one step per edit (a paste is one step; letters typed in a row, or
// erased in a row, are one step together). A step keeps only the text that
// is not in the line: an insertion its length while it stands, what it
// inserted once it is undone.
class EditedLine {
public:
    // How an edit came about, which decides whether it joins the step before.
    enum class Kind { Typing, Erasing, Other };

    // What an edit, an undo or a redo changed: `removed` characters at `at`
    // replaced by `inserted` ones.
    struct Change {
        std::size_t at = 0;
        std::size_t removed = 0;
        std::size_t inserted = 0;
    };

    const std::u16string& Text() const { return text_; }
    std::size_t Size() const { return text_.size(); }
    std::size_t Caret() const { return caret_; }
    std::size_t Anchor() const { return anchor_; }
    std::size_t SelectionStart() const { return std::min(caret_, anchor_); }
    std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
    bool HasSelection() const { return caret_ != anchor_; }
    std::u16string_view Selected() const;

    // The text as the program writes it: nothing to undo, the caret at the
    // end, nothing selected.
    void Reset(std::u16string text);

    // The selection from anchor to caret (both within the text); a caret
    // moved ends a run of typing or erasing.
    void Select(std::size_t anchor, std::size_t caret);
    void MoveTo(std::size_t caret, bool keepAnchor) { Select(keepAnchor ? anchor_ : caret, caret); }

    // Replaces [from, to) by inserted, the caret after it, as a step to undo.
    Change Replace(std::size_t from, std::size_t to, std::u16string_view inserted, Kind kind);
    Change ReplaceSelection(std::u16string_view inserted, Kind kind)
    {
        return Replace(SelectionStart(), SelectionEnd(), inserted, kind);
    }

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // Each gives back the selection the step found or left.
    Change Undo();
    Change Redo();
    // What the next undo or redo would change, before it does.
    Change NextUndo() const { return CanUndo() ? Standing(steps_[done_ - 1]) : Change{}; }
    Change NextRedo() const { return CanRedo() ? Standing(steps_[done_]) : Change{}; }

private:
    struct Step {
        std::size_t at;
        std::size_t inserted;  // its length, while it stands in the text
        std::u16string removed;  // while the step stands; what it inserted once undone
        std::size_t anchor;  // the selection before the step
        std::size_t caret;
        Kind kind;
    };

    static Change Standing(const Step& step) { return {step.at, step.inserted, step.removed.size()}; }
    bool Joins(const Step& last, std::size_t from, std::size_t to, std::u16string_view inserted, Kind kind) const;

    std::u16string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::vector<Step> steps_;
    std::size_t done_ = 0;  // the steps before it stand; those from it were undone
    bool inRun_ = false;  // the last step may still grow by typing or erasing
};
