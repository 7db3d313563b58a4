#include "qt/MessageDialog.h"

#include "qt/MessageText.h"
#include "qt/Placement.h"
#include "qt/Platform.h"
#include "qt/QtConvert.h"
#include "qt/x11/X11.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <string_view>

namespace {

// What a screen reader names the box by: the field's value where the
// request says so and the field has one, else the caption.
QString SpokenName(const MessageRequest& request, const QString& caption)
{
    QAccessibleInterface* field =
        request.namedByField && request.field ? QAccessible::queryAccessibleInterface(request.field) : nullptr;
    const QString value = field ? field->text(QAccessible::Value) : QString();
    return value.isEmpty() ? caption : value;
}

// The part of a UTF-8 text, counted in the UTF-16 units of the text made of it.
std::optional<MessageText::Part> InUtf16(const std::string& text, const std::optional<Exception::Part>& part)
{
    if (!part)
        return std::nullopt;
    const std::string_view whole(text);
    return MessageText::Part{QString::fromUtf8(whole.substr(0, part->start)).size(),
                             QString::fromUtf8(whole.substr(part->start, part->length)).size()};
}

// How wide a box's client area must be for the desktop to draw `title` whole
// in a title bar `titleHeight` pixels high: the caption in the title font,
// with room for the window's icon or menu button before it, the close
// button after it and a margin at each end, each about as wide as the bar
// is high.
int TitleWidth(const QString& title, int titleHeight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = std::max(titleHeight, metrics.height() * 3 / 2);
    return metrics.horizontalAdvance(title) + 4 * bar;
}

}  // namespace

void RunMessageDialog(QWidget* owner, const MessageRequest& request)
{
    const QPointer<QWidget> previous = owner;
    QScreen* screen = previous ? previous->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QRect available = screen->availableGeometry();

    MessageBox dialog(owner);
    dialog.setWindowTitle(ToQString(request.caption));
    dialog.setAccessibleName(SpokenName(request, dialog.windowTitle()));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* message = new MessageText(area.width() / 2);

    auto* row = new QHBoxLayout;
    if (request.icon == MessageIcon::Stop) {
        auto* stop = new QLabel;
        const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        stop->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(size, size));
        stop->setObjectName("icon");
        row->addWidget(stop, 0, Qt::AlignTop);
    }
    // The text is laid out apart, once the rest of the box tells how tall it
    // may be; this keeps its place meanwhile.
    auto* holder = new QWidget;
    holder->setFixedSize(0, 0);
    row->addWidget(holder);

    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    // A window is placed by its frame, which the desktop draws only once the
    // box is shown; the frame of the window it comes from tells its size.
    // Placed by the program, the box stays where it is put, not over its owner.
    // It never outgrows the screen's free area, so that OK can be reached:
    // the text has what the rest of the box leaves.
    const QMargins frame = previous && previous->windowHandle() ? previous->windowHandle()->frameMargins() : QMargins();

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the caption in the desktop's title bar, within the free area.
    const QMargins inside = layout->contentsMargins();
    const int widest = available.width() - frame.left() - frame.right();
    layout->addStrut(std::min(TitleWidth(dialog.windowTitle(), frame.top()), widest) - inside.left() - inside.right());

    dialog.adjustSize();
    const int rest = dialog.height() - row->sizeHint().height() + frame.top() + frame.bottom();
    message->SetText(ToQString(request.text), available.height() - rest, InUtf16(request.text, request.quoted));
    delete row->replaceWidget(holder, message);
    delete holder;
    dialog.adjustSize();
    const QSize outer = dialog.size().grownBy(frame);
    const QPoint half(outer.width() / 2, outer.height() / 2);
    QRect place(area.center() - half, outer);
    place.moveTopLeft(ReachablePlace(place));
    bool attachable = true;
    if (const QWidget* keep = request.field) {
        const QRect kept(keep->mapToGlobal(QPoint()), keep->size());
        place.moveTopLeft(ClearOf(place, kept, available));
        // Attached, the box would stand centred over its owner.
        attachable = !owner || !QRect(owner->frameGeometry().center() - half, outer).intersects(kept);
    }
    dialog.move(place.topLeft());
    KeepTitleEmpty(&dialog);
    if (!attachable)
        ShowUnattached(&dialog, [&dialog] { dialog.show(); });
    dialog.exec();
    BeforeDestroyingHiddenWindow();

    if (previous && previous->isVisible())
        previous->activateWindow();
}
