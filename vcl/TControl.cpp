/*
 * Keeps a control's position, font, colour and cursor and passes them on to the Qt widget under
 * it. The setters for bounds, font and colour store the value and then call an Apply method, which
 * does nothing while a design is loading; Loaded then applies everything once. ReadProperty turns
 * design names and values into calls of these setters. SetHandle has to come before anything that
 * touches the widget, because handle_ is used untested.
 */
#include "TControl.h"

#include "Exception.h"
#include "TForm.h"
#include "design/DesignValue.h"
#include "qt/QtConvert.h"

#include <QWidget>

namespace {

// A colour is written by name (clRed) or as a number ($0000FF).
TColor ColorValue(const DesignValue& value)
{
    if (value.kind == DesignValue::Kind::Integer)
        return value.AsInteger();
    const auto color = IdentToColor(value.AsIdentifier());
    if (!color)
        throw EDesignError("unknown colour '" + value.text + "'");
    return *color;
}

// Qt keeps a rectangle's far edge as left + width - 1 in an int; positions
// and sizes within Qt's largest widget size keep that from overflowing.
int BoundsValue(const DesignValue& value)
{
    // With both at the limit, left + width - 1 is 33554429, far below the largest int.
    constexpr int kLargest = (1 << 24) - 1;  // Qt's QWIDGETSIZE_MAX
    const int bound = value.AsInteger();
    if (bound < -kLargest || bound > kLargest)
        throw EDesignError("expected a position or size from " + std::to_string(-kLargest) + " to " +
                           std::to_string(kLargest));
    return bound;
}

}  // namespace

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl()
{
    // The parent is told first, while the control and its widget are still whole.
    if (parent_)
        parent_->RemoveControl(this);
    delete handle_;
}

void TControl::SetHandle(QWidget* handle)
{
    handle_ = handle;
    ApplyFont();
    ApplyColor();
}

void TControl::SetParent(TForm* parent)
{
    parent_ = parent;
    parent->InsertControl(this);
    handle_->setParent(parent->ClientHandle());
    // Qt hides a widget whose parent changes, so it has to be shown again.
    handle_->show();
    // The parent's font is the starting point; font properties read later change single parts of
    // it.
    SetFont(parent->Font());
    ApplyBounds();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyBounds();
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    ApplyFont();
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    ApplyColor();
}

void TControl::SetCursor(TCursor cursor)
{
    // Set at once, even while loading, since it depends on no other property.
    cursor_ = cursor;
    if (cursor == TCursor::crHandPoint)
        handle_->setCursor(Qt::PointingHandCursor);
    else
        handle_->unsetCursor();
}

// While a design is read, the widget is told once, when all the control's
// properties are known, instead of after each of them.
void TControl::Loaded()
{
    // Clears the loading flag first; otherwise the three calls below would return without doing
    // anything.
    TComponent::Loaded();
    ApplyFont();
    ApplyColor();
    ApplyBounds();
}

void TControl::ApplyBounds()
{
    if (!Loading())
        handle_->setGeometry(left_, top_, width_, height_);
}

void TControl::ApplyFont()
{
    if (Loading())
        return;
    handle_->setFont(ToQFont(font_));
    // Starts from the widget's present palette and changes one role, so the background set by
    // ApplyColor stays.
    QPalette palette = handle_->palette();
    palette.setColor(handle_->foregroundRole(), ToQColor(font_.Color));
    handle_->setPalette(palette);
}

void TControl::ApplyColor()
{
    if (Loading())
        return;
    QPalette palette = handle_->palette();
    palette.setColor(handle_->backgroundRole(), ToQColor(color_));
    handle_->setPalette(palette);
}

void TControl::SetAccessibleName(const std::string& name)
{
    handle_->setAccessibleName(ToQString(name));
}

void TControl::SetAccessibleDescription(const std::string& description)
{
    handle_->setAccessibleDescription(ToQString(description));
}

TNotifyEvent* TControl::Event(const std::string&)
{
    return nullptr;
}

bool TControl::TakeMnemonic(char32_t)
{
    return false;
}

bool TControl::ReadProperty(const std::string& name, const DesignValue& value)
{
    // Font.Height goes on as Height. A false result means the name is unknown here, while a bad
    // value for a known name throws.
    if (name.starts_with("Font."))
        return ReadFontProperty(name.substr(5), value);
    if (name == "Left")
        SetBounds(BoundsValue(value), top_, width_, height_);
    else if (name == "Top")
        SetBounds(left_, BoundsValue(value), width_, height_);
    else if (name == "Width")
        SetBounds(left_, top_, BoundsValue(value), height_);
    else if (name == "Height")
        SetBounds(left_, top_, width_, BoundsValue(value));
    else if (name == "Color")
        SetColor(ColorValue(value));
    else if (name == "Cursor") {
        const std::string& cursor = value.AsIdentifier();
        if (cursor != "crDefault" && cursor != "crHandPoint")
            throw EDesignError("unknown cursor '" + cursor + "'");
        SetCursor(cursor == "crHandPoint" ? TCursor::crHandPoint : TCursor::crDefault);
    } else
        return false;
    return true;
}

bool TControl::ReadFontProperty(const std::string& name, const DesignValue& value)
{
    // Works on a copy, so a value that throws leaves the current font untouched.
    TFont font = font_;
    if (name == "Name")
        font.Name = value.AsString();
    else if (name == "Height") {
        font.Height = value.AsInteger();
        // A height of -13 is accepted; 0 and 13 are refused.
        if (font.Height >= 0)
            throw EDesignError("Font.Height is a negative pixel height");
    } else if (name == "Color")
        font.Color = ColorValue(value);
    else if (name == "Style") {
        // The set replaces the former style: an empty one turns bold off.
        font.Bold = false;
        for (const std::string& style : value.AsSet()) {
            if (style != "fsBold")
                throw EDesignError("unknown font style '" + style + "'");
            font.Bold = true;
        }
    } else
        return false;
    SetFont(font);
    return true;
}
