#include "Dialogs.h"

#include "TApplication.h"
#include "qt/MessageDialog.h"
#include "qt/QtConvert.h"

void ShowMessage(const std::string& Msg)
{
    RunMessageDialog(ToQString(Application->Title()), ToQString(Msg), MessageIcon::None);
}
