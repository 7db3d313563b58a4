#pragma once

#include "Colors.h"
#include "TComponent.h"
#include "TCursor.h"
#include "TFont.h"

#include <string>

struct DesignValue;
class TForm;
class QWidget;

// Something with a place on a form: bounds relative to the form's client
// area, a font and a colour. Each control drives one Qt widget, its Handle.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TForm* Parent() const { return parent_; }
    // Puts the control on the form; it takes the form's font until it sets its own.
    void SetParent(TForm* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    // What a screen reader calls the control and tells of it, where its own
    // text says nothing (a picture) or too little (an edit field).
    void SetAccessibleName(const std::string& name);
    void SetAccessibleDescription(const std::string& description);

    // The widget on screen, for the library's own drivers and for tests.
    QWidget* Handle() const { return handle_; }

    // Applies one property of a design; false when the control has no such property.
    virtual bool ReadProperty(const std::string& name, const DesignValue& value);
    // The event a design names ("OnClick"), for the design to bind a handler
    // to; nullptr when the control has no such event.
    virtual TNotifyEvent* Event(const std::string& name);
    // A mnemonic typed on the control's form: a control whose letter it is
    // and which can take it now does what the letter stands for and says true.
    virtual bool TakeMnemonic(char32_t letter);
    void Loaded() override;

protected:
    void SetHandle(QWidget* handle);
    void SetDefaultColor(TColor color) { color_ = color; }
    virtual void ApplyBounds();
    virtual void ApplyFont();
    void ApplyColor();

private:
    bool ReadFontProperty(const std::string& name, const DesignValue& value);

    TForm* parent_ = nullptr;
    QWidget* handle_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TFont font_;
    TColor color_ = clBtnFace;
    TCursor cursor_ = TCursor::crDefault;
};
