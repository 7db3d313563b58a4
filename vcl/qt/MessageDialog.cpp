#include "MessageDialog.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

void RunMessageDialog(const QString& title, const QString& text, MessageIcon icon)
{
    const QPointer<QWidget> previous = QApplication::activeWindow();
    QScreen* screen = previous ? previous->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();

    QDialog dialog;
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* message = new QLabel(text);
    message->setTextFormat(Qt::PlainText);
    message->setObjectName("message");
    const int wrapWidth = area.width() / 2;
    if (message->fontMetrics().horizontalAdvance(text) > wrapWidth) {
        message->setWordWrap(true);
        message->setFixedWidth(wrapWidth);
    }

    auto* row = new QHBoxLayout;
    if (icon == MessageIcon::Stop) {
        auto* stop = new QLabel;
        const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        stop->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(size, size));
        stop->setObjectName("icon");
        row->addWidget(stop, 0, Qt::AlignTop);
    }
    row->addWidget(message);

    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    dialog.adjustSize();
    dialog.move(area.center() - dialog.rect().center());
    dialog.exec();

    if (previous && previous->isVisible())
        previous->activateWindow();
}
