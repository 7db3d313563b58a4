// The design reader on arbitrary text: ParseDesign, then ReadDesign onto a
// form offering the fields and handlers of the window class the text names.
// Each either succeeds or raises EDesignError saying where; nothing else.

#include "Exception.h"
#include "FuzzCheck.h"
#include "TApplication.h"
#include "TControl.h"
#include "TForm.h"
#include "design/DesignParser.h"

#include <QDirIterator>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What a window class offers its design, as the game's own design of it uses it.
struct WindowSpec {
    std::string className;
    std::vector<std::string> fields;
    std::vector<std::string> handlers;
};

WindowSpec SpecOf(const DesignObject& root)
{
    WindowSpec window{root.className, {}, {}};
    for (const DesignObject& child : root.children) {
        window.fields.push_back(child.name);
        for (const auto& [name, value] : child.properties)
            if (name.starts_with("On"))
                window.handlers.push_back(value.AsIdentifier());
    }
    return window;
}

// Every window declared in the build, from the designs built in beside the fuzzer.
std::vector<WindowSpec> ReadWindows()
{
    std::vector<WindowSpec> windows;
    QDirIterator designs(":/designs", QDir::Files);
    while (designs.hasNext()) {
        QFile file(designs.next());
        if (!file.open(QIODevice::ReadOnly))
            FuzzFailure("cannot read " + file.fileName().toStdString());
        windows.push_back(SpecOf(ParseDesign(file.readAll().toStdString(), file.fileName().toStdString())));
    }
    if (windows.empty())
        FuzzFailure("no design is built in");
    return windows;
}

const std::vector<WindowSpec>& Windows()
{
    static const std::vector<WindowSpec> windows = ReadWindows();
    return windows;
}

// The fields take a control of any class, so that every design the reader
// accepts is read to its end.
class FuzzForm : public TForm {
public:
    FuzzForm(const WindowSpec& window, const std::string& text) : TForm(nullptr), fields_(window.fields.size())
    {
        for (std::size_t i = 0; i < window.fields.size(); ++i)
            Field(window.fields[i], fields_[i]);
        for (const std::string& handler : window.handlers)
            Handler(handler, &FuzzForm::Clicked);
        ReadDesignText(window.className, text);
    }

    // After a successful read every field holds a control of this form.
    void CheckFields(const WindowSpec& window) const
    {
        for (std::size_t i = 0; i < window.fields.size(); ++i) {
            const TControl* control = fields_[i];
            if (!control || control->Parent() != this || control->Owner() != this)
                FuzzFailure("the field " + window.fields[i] + " holds no control of the form");
        }
    }

private:
    void Clicked(TObject*) {}

    std::vector<TControl*> fields_;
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
    Windows();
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

    // A class the game does not have is read as the first window's, which must refuse it.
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
