/*
 * Wraps a widget's accessible interface in one that gives the same answers but tells places in the
 * screen's pixels. Questions pass to the inner interface; rectangles on their way out are scaled
 * by the widget's device pixel ratio about its screen's top left corner, and a point asked about
 * in the text is scaled back by the same rule. The wrapper offers itself as a text interface where
 * the inner one has text, and then speaks for it. When the wrapper goes, it takes the inner
 * interface out of Qt's registry too.
 */
#include "qt/AccessibleInDevicePixels.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QtMath>

namespace {

// Stands for the inner interface in everything, telling its places in the
// screen's pixels: its own, and its text's characters', which a magnifier
// following the caret reads.
class DevicePixelPlace : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    // The id is taken while inner is sure to be alive, so that the destructor can ask the registry
    // about it later without touching the interface itself.
    DevicePixelPlace(QWidget* widget, QAccessibleInterface* inner)
        : widget_(widget), inner_(inner), innerId_(QAccessible::uniqueId(inner))
    {}

    // The inner pointer is compared here, not followed: if Qt has deleted that interface already,
    // the registry no longer gives it for the id, and nothing is deleted twice.
    ~DevicePixelPlace() override
    {
        // Qt's registry deletes the inner interface itself where it keeps
        // it under the widget's class beside this one.
        if (QAccessible::accessibleInterface(innerId_) == inner_)
            QAccessible::deleteAccessibleInterface(innerId_);
    }

    QRect rect() const override { return InPixels(inner_->rect()); }

    // Qt finds the child at a point by the children's rect(), which are in
    // the screen's pixels too.
    QAccessibleInterface* childAt(int x, int y) const override { return inner_->childAt(x, y); }

    bool isValid() const override { return inner_->isValid(); }
    QObject* object() const override { return inner_->object(); }
    QWindow* window() const override { return inner_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return inner_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return inner_->focusChild(); }
    QAccessibleInterface* parent() const override { return inner_->parent(); }
    QAccessibleInterface* child(int index) const override { return inner_->child(index); }
    int childCount() const override { return inner_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return inner_->indexOfChild(child); }
    QString text(QAccessible::Text kind) const override { return inner_->text(kind); }
    void setText(QAccessible::Text kind, const QString& text) override { inner_->setText(kind, text); }
    QAccessible::Role role() const override { return inner_->role(); }
    QAccessible::State state() const override { return inner_->state(); }
    QColor foregroundColor() const override { return inner_->foregroundColor(); }
    QColor backgroundColor() const override { return inner_->backgroundColor(); }
    // The text type is caught because the text interface tells places of its own; left to inner,
    // characters would be told in Qt's units. The text methods below use Text() unchecked, so they
    // may be called only while the inner interface offers text.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && Text())
            return static_cast<QAccessibleTextInterface*>(this);
        return inner_->interface_cast(type);
    }
    void virtual_hook(int id, void* data) override { inner_->virtual_hook(id, data); }

    // A rectangle is turned into pixels after the inner interface has answered, a point into units
    // before it is asked, so inner works in Qt's units both ways.
    QRect characterRect(int offset) const override { return InPixels(Text()->characterRect(offset)); }
    int offsetAtPoint(const QPoint& point) const override { return Text()->offsetAtPoint(InUnits(point)); }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        Text()->selection(index, startOffset, endOffset);
    }
    int selectionCount() const override { return Text()->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override { Text()->addSelection(startOffset, endOffset); }
    void removeSelection(int index) override { Text()->removeSelection(index); }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        Text()->setSelection(index, startOffset, endOffset);
    }
    int cursorPosition() const override { return Text()->cursorPosition(); }
    void setCursorPosition(int position) override { Text()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override { return Text()->text(startOffset, endOffset); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        return Text()->textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        return Text()->textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        return Text()->textAtOffset(offset, boundary, startOffset, endOffset);
    }
    int characterCount() const override { return Text()->characterCount(); }
    void scrollToSubstring(int startIndex, int endIndex) override { Text()->scrollToSubstring(startIndex, endIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return Text()->attributes(offset, startOffset, endOffset);
    }

private:
    // Asked for at each call and not kept, since an inner interface may begin to offer text later,
    // as the message box's does once its text shows shortened.
    QAccessibleTextInterface* Text() const { return inner_->textInterface(); }

    // With the widget gone the ratio falls to 1 and the origin to (0, 0), which leaves places as
    // they are.
    qreal Ratio() const { return widget_ ? widget_->devicePixelRatioF() : 1.0; }
    QPoint Origin() const { return widget_ ? widget_->screen()->geometry().topLeft() : QPoint(); }

    // The screen keeps its top left corner in both units; the rest lies at
    // the scale factor's multiple of its distance from it.
    QPoint InPixels(QPoint point) const
    {
        // With the screen's corner at (1920, 0) and a ratio of 1.5, the point (2020, 40) lies
        // (100, 40) from it and becomes (1920 + 150, 0 + 60), that is (2070, 60).
        const QPoint distance = point - Origin();
        return Origin() + QPoint(qRound(distance.x() * Ratio()), qRound(distance.y() * Ratio()));
    }
    QRect InPixels(const QRect& place) const
    {
        // A null rectangle says that there is no place, and goes out as it came, not with a scaled
        // corner.
        if (place.isNull())
            return place;
        // The two corners are rounded, not the size, so that neighbours still meet: at 1.5,
        // characters one unit wide at 0 and 1 get the edges 0, 2 and 3, where rounded widths of 2
        // would overlap. The end is reckoned from the size because QRect's bottomRight() lies one
        // short of it.
        const QPoint topLeft = InPixels(place.topLeft());
        const QPoint end = InPixels(place.topLeft() + QPoint(place.width(), place.height()));
        return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
    }
    QPoint InUnits(QPoint point) const
    {
        // Rounded down, so that a pixel falls in the unit that covers it: at a ratio of 2, the
        // pixels 200 and 201 from the corner both belong to unit 100, where rounding to the
        // nearest would put the second in 101.
        const QPoint distance = point - Origin();
        return Origin() + QPoint(qFloor(distance.x() / Ratio()), qFloor(distance.y() / Ratio()));
    }

    // Becomes null when the widget is destroyed, which Ratio() and Origin() allow for.
    QPointer<QWidget> widget_;
    QAccessibleInterface* inner_;
    QAccessible::Id innerId_;
};

}  // namespace

QAccessibleInterface* InDevicePixels(QWidget* widget, QAccessibleInterface* inner)
{
    return new DevicePixelPlace(widget, inner);
}
