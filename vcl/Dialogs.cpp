#include "Dialogs.h"

#include "TApplication.h"
#include "TForm.h"
#include "qt/MessageDialog.h"

void ShowMessage(const std::string& Msg)
{
    TForm* owner = Application->ActiveForm();
    RunMessageDialog(owner ? owner->Handle() : nullptr, Application->Title(), Msg, MessageIcon::None);
}
