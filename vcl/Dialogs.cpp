#include "Dialogs.h"

#include "TApplication.h"
#include "qt/MessageDialog.h"

void ShowMessage(const std::string& Msg)
{
    RunMessageDialog(Application->Title(), Msg, MessageIcon::None);
}
