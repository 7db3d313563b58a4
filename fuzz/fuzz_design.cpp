// The design reader on arbitrary text: ParseDesign, then ReadDesign onto a
// form offering the fields and handlers of the window class the text names.
// Each either succeeds or raises EDesignError saying where; nothing else.

#include "CardData.h"
#include "DesignParser.h"
#include "Exception.h"
#include "FuzzCheck.h"
#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

enum class Kind { Button, Edit, Image, Label };

struct FieldSpec {
    const char* name;
    Kind kind;
};

struct WindowSpec {
    std::string className;
    std::vector<FieldSpec> fields;
    std::vector<const char*> handlers;
};

WindowSpec CardWindow(const CardData& card, const std::vector<const char*>& labels)
{
    WindowSpec window{std::string("T") + card.window, {{"Image1", Kind::Image}}, {"Button1Click", "Button2Click"}};
    for (const char* label : labels)
        window.fields.push_back({label, Kind::Label});
    window.fields.insert(window.fields.end(), {{card.weightButton, Kind::Button},
                                               {card.otherButton, Kind::Button},
                                               {card.weightEdit, Kind::Edit},
                                               {card.zeroEdit, Kind::Edit}});
    return window;
}

// The game's six window classes, as their designs see them.
const std::vector<WindowSpec>& Windows()
{
    // clang-format off
    static const std::vector<WindowSpec> windows{
        CardWindow(CardOf(1), {"Label1", "Label3", "Label4"}),
        CardWindow(CardOf(2), {"Label1"}),
        CardWindow(CardOf(3), {"Label2"}),
        CardWindow(CardOf(4), {"Label1"}),
        CardWindow(CardOf(5), {"Label1"}),
        {"TFRMJ6",
         {{"Label2", Kind::Label}, {"Label5", Kind::Label}, {"Label6", Kind::Label}, {"Label7", Kind::Label},
          {"Label8", Kind::Label}, {"Label1", Kind::Label}, {"EdResu", Kind::Edit}, {"Button1", Kind::Button}},
         {"Button1Click"}},
    };
    // clang-format on
    return windows;
}

class FuzzForm : public TForm {
public:
    FuzzForm(const WindowSpec& window, const std::string& text) : TForm(nullptr)
    {
        for (std::size_t i = 0; i < window.fields.size(); ++i) {
            const FieldSpec& field = window.fields[i];
            switch (field.kind) {
            case Kind::Button:
                Field(field.name, buttons_[i]);
                break;
            case Kind::Edit:
                Field(field.name, edits_[i]);
                break;
            case Kind::Image:
                Field(field.name, images_[i]);
                break;
            case Kind::Label:
                Field(field.name, labels_[i]);
                break;
            }
        }
        for (const char* handler : window.handlers)
            Handler(handler, &FuzzForm::Clicked);
        ReadDesignText(window.className, text);
    }

    // After a successful read every field holds a control of this form.
    void CheckFields(const WindowSpec& window) const
    {
        for (std::size_t i = 0; i < window.fields.size(); ++i) {
            const TControl* controls[] = {buttons_[i], edits_[i], images_[i], labels_[i]};
            const TControl* control = controls[static_cast<int>(window.fields[i].kind)];
            if (!control || control->Parent() != this || control->Owner() != this)
                FuzzFailure(std::string("the field ") + window.fields[i].name + " holds no control of the form");
        }
    }

private:
    void Clicked(TObject*) {}

    static constexpr std::size_t kMaxFields = 8;
    std::array<TButton*, kMaxFields> buttons_{};
    std::array<TEdit*, kMaxFields> edits_{};
    std::array<TImage*, kMaxFields> images_{};
    std::array<TLabel*, kMaxFields> labels_{};
};

void ExpectWhere(const EDesignError& error, const std::string& source)
{
    const std::string where = "design " + source + ", line ";
    if (!error.Message().starts_with(where) || error.Message().size() <= where.size())
        FuzzFailure("the message does not say where: " + error.Message());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Lives as long as the process: libFuzzer ends it without returning here.
    new TApplication;
    Application->Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    DesignObject root;
    try {
        root = ParseDesign(text, "fuzz");
    } catch (const EDesignError& error) {
        ExpectWhere(error, "fuzz");
        return 0;
    }

    // A class the game does not have is read as card 1's, which must refuse it.
    const WindowSpec* window = &Windows().front();
    for (const WindowSpec& candidate : Windows())
        if (root.className == candidate.className)
            window = &candidate;
    try {
        const FuzzForm form(*window, text);
        form.CheckFields(*window);
    } catch (const EDesignError& error) {
        ExpectWhere(error, window->className);
    }
    return 0;
}
