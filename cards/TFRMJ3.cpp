/*
 * Stores 2 or 0 for the result window to add, then opens card 4. It closes the card 2 that the
 * registry designates, not itself; this card stays until card 4 is answered.
 */
#include "TFRMJ3.h"

#include "CardSpeech.h"
#include "CardStep.h"
#include "TFRMJ2.h"
#include "WindowRegistry.h"

TFRMJ3::TFRMJ3(TComponent* AOwner) : TForm(AOwner)
{
    Field("Image1", Image1);
    Field("Label2", Label2);
    Field("Button1", Button1);
    Field("Button2", Button2);
    Field("EdPreto", EdPreto);
    Field("EdBrancop", EdBrancop);
    Handler("Button1Click", &TFRMJ3::Button1Click);
    Handler("Button2Click", &TFRMJ3::Button2Click);
    ReadDesign("TFRMJ3");
    DescribeCard(this, 3, 2, Image1, Button1, Button2, EdPreto, EdBrancop);
}

void TFRMJ3::Button1Click(TObject*)
{
    EdPreto->SetText("2");
    MoveOn(this, FRMJ2, FRMJ4);
}

void TFRMJ3::Button2Click(TObject*)
{
    EdBrancop->SetText("0");
    // Both fields are written, because the result adds both: a 2 left here would count despite the
    // new answer.
    EdPreto->SetText("0");
    MoveOn(this, FRMJ2, FRMJ4);
}
