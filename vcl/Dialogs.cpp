#include "Dialogs.h"

#include "TApplication.h"
#include "qt/MessageDialog.h"

// A plain box speaks of what the window behind it shows: over the result
// window, the number.
void ShowMessage(const std::string& Msg)
{
    Application->RunBox({.caption = Application->Title(), .text = Msg, .namedByField = true});
}
