/*
 * Makes several short passes, so that events queued by earlier ones run too.
 */
#include "Settle.h"

#include <QCoreApplication>

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
