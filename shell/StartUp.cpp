/*
 * Walks the window table in order, calling createAtStart on the entries marked madeAtStart.
 */
#include "StartUp.h"

#include "WindowTable.h"

void CreateWindows()
{
    for (const DeclaredWindow& window : DeclaredWindows())
        if (window.madeAtStart)
            window.createAtStart();
}
