/*
 * Stores 8 or 0 for the sum, closes the card 3 that the registry designates and opens card 5,
 * which closes this one when answered.
 */
#include "TFRMJ4.h"

#include "CardSpeech.h"
#include "CardStep.h"
#include "TFRMJ3.h"
#include "WindowRegistry.h"

TFRMJ4::TFRMJ4(TComponent* AOwner) : TForm(AOwner)
{
    Field("Image1", Image1);
    Field("Label1", Label1);
    Field("Button1", Button1);
    Field("Button2", Button2);
    Field("EdRosa", EdRosa);
    Field("EdBrancor", EdBrancor);
    Handler("Button1Click", &TFRMJ4::Button1Click);
    Handler("Button2Click", &TFRMJ4::Button2Click);
    ReadDesign("TFRMJ4");
    DescribeCard(this, 4, 8, Image1, Button1, Button2, EdRosa, EdBrancor);
}

void TFRMJ4::Button1Click(TObject*)
{
    // The result window converts this text with StrToInt, so it must stay a plain number.
    EdRosa->SetText("8");
    MoveOn(this, FRMJ3, FRMJ5);
}

void TFRMJ4::Button2Click(TObject*)
{
    EdBrancor->SetText("0");
    // Undoes an 8 stored by an earlier press.
    EdRosa->SetText("0");
    MoveOn(this, FRMJ3, FRMJ5);
}
