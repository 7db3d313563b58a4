// The value fields' text, caret, selection and undo, without a toolkit: each
// case a series of edits and moves, then what the line holds, then each undo
// and redo in turn.

#include "qt/EditedLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = EditedLine::Kind;

// One thing done to the line: a selection from anchor to caret, or a
// replacement of [from, to) (the selection where from is npos).
struct Act {
    enum class Type { Select, Replace } type;
    std::size_t a = 0;
    std::size_t b = 0;
    std::u16string text;
    Kind kind = Kind::Other;
};

constexpr std::size_t kSelection = std::u16string::npos;

Act Sel(std::size_t anchor, std::size_t caret)
{
    return {Act::Type::Select, anchor, caret, {}, Kind::Other};
}
Act Type(std::u16string text)
{
    return {Act::Type::Replace, kSelection, kSelection, std::move(text), Kind::Typing};
}
Act Erase(std::size_t from, std::size_t to)
{
    return {Act::Type::Replace, from, to, {}, Kind::Erasing};
}
Act Put(std::size_t from, std::size_t to, std::u16string text)
{
    return {Act::Type::Replace, from, to, std::move(text), Kind::Other};
}

// What the line holds: its text and selection.
struct Seen {
    std::u16string text;
    std::size_t anchor;
    std::size_t caret;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << '"' << std::string(seen.text.begin(), seen.text.end()) << "\" " << seen.anchor << ".." << seen.caret;
}

Seen Look(const EditedLine& line)
{
    return {line.Text(), line.Anchor(), line.Caret()};
}

void Do(EditedLine& line, const Act& act)
{
    if (act.type == Act::Type::Select)
        line.Select(act.a, act.b);
    else if (act.a == kSelection)
        line.ReplaceSelection(act.text, act.kind);
    else
        line.Replace(act.a, act.b, act.text, act.kind);
}

struct Case {
    const char* name;
    std::u16string start;  // the program's text, the caret at its end
    std::vector<Act> acts;
    std::vector<Seen> seen;  // after the acts, then after each undo till none is left
};

}  // namespace

TEST(EditedLine, EditsAreUndoneOneStepAtATime)
{
    const std::vector<Case> cases = {
        {"letters typed in a row are one step",
         u"5",
         {Type(u"1"), Type(u"2"), Type(u"3")},
         {{u"5123", 4, 4}, {u"5", 1, 1}}},
        {"a caret moved between them ends the step",
         u"",
         {Type(u"1"), Type(u"2"), Sel(0, 0), Type(u"3")},
         {{u"312", 1, 1}, {u"12", 0, 0}, {u"", 0, 0}}},
        {"typing over a selection: the selection comes back",
         u"abc",
         {Sel(0, 3), Type(u"x"), Type(u"y")},
         {{u"xy", 2, 2}, {u"abc", 0, 3}}},
        {"a paste is one step, whatever its length",
         u"0",
         {Sel(0, 1), Put(0, 1, std::u16string(100'000, u'7'))},
         {{std::u16string(100'000, u'7'), 100'000, 100'000}, {u"0", 0, 1}}},
        {"backspaces in a row are one step",
         u"abcd",
         {Erase(3, 4), Erase(2, 3), Erase(1, 2)},
         {{u"a", 1, 1}, {u"abcd", 4, 4}}},
        {"deletes forward in a row are one step",
         u"abcd",
         {Sel(1, 1), Erase(1, 2), Erase(1, 2)},
         {{u"ad", 1, 1}, {u"abcd", 1, 1}}},
        {"typing after erasing is a step of its own",
         u"ab",
         {Erase(1, 2), Type(u"c")},
         {{u"ac", 2, 2}, {u"a", 1, 1}, {u"ab", 2, 2}}},
        {"a step past the text's end is held to it", u"ab", {Put(1, 99, u"z")}, {{u"az", 2, 2}, {u"ab", 2, 2}}},
        {"nothing replaced by nothing is no step", u"ab", {Put(1, 1, u""), Type(u"")}, {{u"ab", 2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditedLine line;
        line.Reset(c.start);
        for (const Act& act : c.acts)
            Do(line, act);
        std::vector<Seen> seen = {Look(line)};
        while (line.CanUndo()) {
            line.Undo();
            seen.push_back(Look(line));
        }
        EXPECT_EQ(seen, c.seen);
        // Redone step by step, the line comes back to where the acts left it.
        while (line.CanRedo())
            line.Redo();
        EXPECT_EQ(line.Text(), c.seen.front().text);
    }
}

// A new edit after an undo drops what could have been redone; the program's
// text leaves nothing to undo.
TEST(EditedLine, AnEditAfterAnUndoAndTheProgramsTextEndRedo)
{
    EditedLine line;
    line.Reset(u"1");
    line.ReplaceSelection(u"2", Kind::Other);
    line.ReplaceSelection(u"3", Kind::Other);
    line.Undo();
    EXPECT_TRUE(line.CanRedo());
    line.ReplaceSelection(u"4", Kind::Other);
    EXPECT_FALSE(line.CanRedo());
    EXPECT_EQ(line.Text(), u"124");
    line.Reset(u"9");
    EXPECT_FALSE(line.CanUndo());
    EXPECT_FALSE(line.CanRedo());
    EXPECT_EQ(Look(line), (Seen{u"9", 1, 1}));
}

// What an undo or redo will change is told before it is done, so that screen
// readers can hear what goes; and a step keeps no second copy of the text
// that stands in the line.
TEST(EditedLine, TellsWhatTheNextUndoAndRedoChange)
{
    EditedLine line;
    line.Reset(u"ab");
    line.Select(0, 2);
    line.ReplaceSelection(u"xyz", Kind::Other);
    const EditedLine::Change undo = line.NextUndo();
    EXPECT_EQ((std::vector<std::size_t>{undo.at, undo.removed, undo.inserted}), (std::vector<std::size_t>{0, 3, 2}));
    const EditedLine::Change undone = line.Undo();
    EXPECT_EQ((std::vector<std::size_t>{undone.at, undone.removed, undone.inserted}),
              (std::vector<std::size_t>{0, 3, 2}));
    const EditedLine::Change redo = line.NextRedo();
    EXPECT_EQ((std::vector<std::size_t>{redo.at, redo.removed, redo.inserted}), (std::vector<std::size_t>{0, 2, 3}));
    line.Redo();
    EXPECT_EQ(Look(line), (Seen{u"xyz", 3, 3}));
    EXPECT_EQ(line.NextRedo().removed, 0u);
}
