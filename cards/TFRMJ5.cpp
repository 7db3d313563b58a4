/*
 * Stores the last share of the sum, 4 or 0, before the result window opens; for 21 the cards hold
 * 16 + 1 + 4. It closes card 4 and leaves itself open.
 */
#include "TFRMJ5.h"

#include "CardSpeech.h"
#include "CardStep.h"
#include "TFRMJ4.h"
#include "WindowRegistry.h"

TFRMJ5::TFRMJ5(TComponent* AOwner) : TForm(AOwner)
{
    Field("Image1", Image1);
    Field("Label1", Label1);
    Field("Button1", Button1);
    Field("Button2", Button2);
    Field("EdVerde", EdVerde);
    Field("EdBrancov", EdBrancov);
    Handler("Button1Click", &TFRMJ5::Button1Click);
    Handler("Button2Click", &TFRMJ5::Button2Click);
    ReadDesign("TFRMJ5");
    DescribeCard(this, 5, 4, Image1, Button1, Button2, EdVerde, EdBrancov);
}

void TFRMJ5::Button1Click(TObject*)
{
    EdVerde->SetText("4");
    MoveOn(this, FRMJ4, FRMJ6);
}

void TFRMJ5::Button2Click(TObject*)
{
    EdBrancov->SetText("0");
    // The result reads this field whichever button was pressed, so an earlier 4 has to go.
    EdVerde->SetText("0");
    MoveOn(this, FRMJ4, FRMJ6);
}
