#include <QApplication>
#include <QString>
#include <gtest/gtest.h>

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform has no stacking order and says so at every raise.
void QuietOffscreenRaise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    defaultHandler(type, context, message);
}

}  // namespace

// One Qt application for the whole test program: widgets, fonts and image
// plug-ins need it, and Qt allows only one at a time.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    defaultHandler = qInstallMessageHandler(QuietOffscreenRaise);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
