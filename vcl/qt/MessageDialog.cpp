#include "qt/MessageDialog.h"

#include "qt/FormWindow.h"
#include "qt/MessageText.h"
#include "qt/Placement.h"
#include "qt/QtConvert.h"
#include "qt/x11/X11.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <string_view>

namespace {

// The result field's value, as a screen reader is to say it first; empty without a result.
QString SpokenResult(QWidget* result)
{
    QAccessibleInterface* field = result ? QAccessible::queryAccessibleInterface(result) : nullptr;
    return field ? field->text(QAccessible::Value) : QString();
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

void RunMessageDialog(QWidget* owner, const std::string& title, const std::string& text, MessageIcon icon,
                      QWidget* result, const std::optional<Exception::Part>& quoted)
{
    const QPointer<QWidget> previous = owner;
    QScreen* screen = previous ? previous->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QRect available = screen->availableGeometry();

    MessageBox dialog(owner);
    dialog.setWindowTitle(ToQString(title));
    const QString spokenResult = SpokenResult(result);
    dialog.setAccessibleName(spokenResult.isEmpty() ? dialog.windowTitle() : spokenResult);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* message = new MessageText(area.width() / 2);

    auto* row = new QHBoxLayout;
    if (icon == MessageIcon::Stop) {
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
    message->SetText(ToQString(text), available.height() - rest, InUtf16(text, quoted));
    delete row->replaceWidget(holder, message);
    delete holder;
    dialog.adjustSize();
    const QSize outer = dialog.size().grownBy(frame);
    const QPoint half(outer.width() / 2, outer.height() / 2);
    QRect place(area.center() - half, outer);
    place.moveTopLeft(ReachablePlace(place));
    bool attachable = true;
    if (const auto* form = dynamic_cast<const FormWindow*>(owner); form && form->InSight()) {
        const QWidget* keep = form->InSight();
        const QRect kept(keep->mapToGlobal(QPoint()), keep->size());
        place.moveTopLeft(ClearOf(place, kept, available));
        // Attached, the box would stand centred over its owner.
        attachable = !QRect(owner->frameGeometry().center() - half, outer).intersects(kept);
    }
    dialog.move(place.topLeft());
    KeepTitleEmpty(&dialog);
    if (!attachable)
        ShowUnattached(&dialog, [&dialog] { dialog.show(); });
    dialog.exec();
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        // Qt 6.4's Wayland plugin may abort when a window is destroyed while
        // the compositor's answer to its last frame is still on its way: the
        // hidden box is kept a moment, without taking input meanwhile.
        QEventLoop pause;
        QTimer::singleShot(100, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }

    if (previous && previous->isVisible())
        previous->activateWindow();
}
