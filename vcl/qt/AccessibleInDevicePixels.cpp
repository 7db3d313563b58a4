#include "qt/AccessibleInDevicePixels.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

class DevicePixelPlace : public QAccessibleInterface {
public:
    DevicePixelPlace(QWidget* widget, QAccessibleInterface* inner)
        : widget_(widget), inner_(inner), innerId_(QAccessible::uniqueId(inner))
    {}

    ~DevicePixelPlace() override
    {
        // Qt's registry deletes the inner interface itself where it keeps
        // it under the widget's class beside this one.
        if (QAccessible::accessibleInterface(innerId_) == inner_)
            QAccessible::deleteAccessibleInterface(innerId_);
    }

    // The screen keeps its top left corner in both units; the rest lies at
    // the scale factor's multiple of its distance from it.
    QRect rect() const override
    {
        const QRect place = inner_->rect();
        if (!widget_ || place.isNull())
            return place;
        const qreal ratio = widget_->devicePixelRatioF();
        const QPoint origin = widget_->screen()->geometry().topLeft();
        const auto inPixels = [&](QPoint point) {
            const QPoint distance = point - origin;
            return origin + QPoint(qRound(distance.x() * ratio), qRound(distance.y() * ratio));
        };
        const QPoint topLeft = inPixels(place.topLeft());
        const QPoint end = inPixels(place.topLeft() + QPoint(place.width(), place.height()));
        return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
    }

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
    void* interface_cast(QAccessible::InterfaceType type) override { return inner_->interface_cast(type); }
    void virtual_hook(int id, void* data) override { inner_->virtual_hook(id, data); }

private:
    QPointer<QWidget> widget_;
    QAccessibleInterface* inner_;
    QAccessible::Id innerId_;
};

}  // namespace

QAccessibleInterface* InDevicePixels(QWidget* widget, QAccessibleInterface* inner)
{
    return new DevicePixelPlace(widget, inner);
}
