/*
 * Shows the message over the active form and passes on that form's result control if it has one;
 * without an active form both handles are null.
 */
#include "Dialogs.h"

#include "TApplication.h"
#include "TEdit.h"
#include "TForm.h"
#include "qt/MessageDialog.h"

void ShowMessage(const std::string& Msg)
{
    TForm* owner = Application->ActiveForm();
    const TEdit* result = owner ? owner->ResultControl() : nullptr;
    RunMessageDialog(owner ? owner->Handle() : nullptr, Application->Title(), Msg, MessageIcon::None,
                     result ? result->Handle() : nullptr);
}
