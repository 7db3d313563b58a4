/*
 * Turns the text of a design into a filled form. ReadDesign parses the text, then a Reader checks
 * the form's class, names the form, reads its properties, and creates and binds a control for each
 * child object. Plain properties go to the control's ReadProperty, while events get a handler
 * looked up in the bindings. A fault raised inside At comes out as an EDesignError that carries
 * the design, the line and the object's path.
 */
#include "design/DesignReader.h"

#include "Exception.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "design/DesignBindings.h"
#include "design/DesignParser.h"

#include <functional>
#include <map>

namespace {

using ControlFactory = std::function<TControl*(TComponent* owner)>;

const std::map<std::string, ControlFactory>& ControlClasses()
{
    // Built on the first call and shared afterwards. A class without an entry here is reported as
    // unknown, so a new kind of control has to be added to this table.
    static const std::map<std::string, ControlFactory> classes{
        {"TButton", [](TComponent* owner) { return new TButton(owner); }},
        {"TEdit", [](TComponent* owner) { return new TEdit(owner); }},
        {"TImage", [](TComponent* owner) { return new TImage(owner); }},
        {"TLabel", [](TComponent* owner) { return new TLabel(owner); }},
    };
    return classes;
}

class Reader {
public:
    Reader(TForm& form, const std::string& className, DesignBindings& bindings)
        : form_(form), className_(className), bindings_(bindings)
    {}

    void Read(const DesignObject& root)
    {
        // Checked before the form is touched, so a design of the wrong class leaves it unchanged.
        At(root.line, root.name, [&] {
            if (root.className != className_)
                throw EDesignError("the design is of class '" + root.className + "'");
        });
        form_.SetName(root.name);
        form_.BeginLoading();
        ReadProperties(form_, root);
        for (const DesignObject& child : root.children)
            ReadControl(child);
        // Has to follow the loop over the children, because ReadControl makes the Bind calls this
        // check depends on. The first name still unbound raises.
        At(root.line, root.name, [&] {
            for (const std::string& name : bindings_.Unbound())
                throw EDesignError("the field '" + name + "' has no control in the design");
        });
        form_.Loaded();
    }

private:
    void ReadControl(const DesignObject& object)
    {
        const std::string path = form_.Name() + "." + object.name;
        TControl* control = nullptr;
        At(object.line, path, [&] {
            const auto factory = ControlClasses().find(object.className);
            if (factory == ControlClasses().end())
                throw EDesignError("unknown class '" + object.className + "'");
            control = factory->second(&form_);
            control->BeginLoading();
            control->SetName(object.name);
            control->SetParent(&form_);
            bindings_.Bind(object.name, control);
            // ReadControl does not descend into children, so nested objects raise here instead of
            // being dropped silently.
            if (!object.children.empty())
                throw EDesignError("a " + object.className + " holds no controls");
        });
        // Kept outside At because ReadProperties wraps each property itself; nested calls would
        // prefix the message twice and add the object's line to the property's.
        ReadProperties(*control, object);
        control->Loaded();
    }

    void ReadProperties(TControl& control, const DesignObject& object)
    {
        const std::string path = &control == &form_ ? form_.Name() : form_.Name() + "." + object.name;
        for (const auto& property : object.properties) {
            const std::string& name = property.first;
            const DesignValue& value = property.second;
            At(value.line, path, [&] {
                // A name that begins with "On" is not offered to ReadProperty. For OnClick =
                // Button1Click, ReadEvent looks up the event OnClick and assigns it the handler
                // found for Button1Click.
                if (name.starts_with("On"))
                    ReadEvent(control, name, value);
                else if (!control.ReadProperty(name, value))
                    throw EDesignError("unknown property '" + name + "'");
            });
        }
    }

    void ReadEvent(TControl& control, const std::string& name, const DesignValue& value)
    {
        TNotifyEvent* event = control.Event(name);
        if (!event)
            throw EDesignError("unknown event '" + name + "'");
        *event = bindings_.FindHandler(value.AsIdentifier());
    }

    // Runs one step of the reading; a fault is raised again with where it happened.
    void At(int line, const std::string& path, const std::function<void()>& step)
    {
        try {
            step();
        } catch (const Exception& e) {
            throw EDesignError("design " + className_ + ", line " + std::to_string(line) + ": " + path + ": " +
                               e.Message());
        }
    }

    TForm& form_;
    const std::string& className_;
    DesignBindings& bindings_;
};

}  // namespace

void ReadDesign(TForm& form, const std::string& className, const std::string& text, DesignBindings& bindings)
{
    // Parsing is complete before Read starts, so a fault in the text's syntax leaves the form
    // untouched.
    Reader(form, className, bindings).Read(ParseDesign(text, className));
}
