/*
 * Stores 1 or 0 as this card's share of the sum, then closes card 2 and opens card 3.
 */
#include "TFRMJ2.h"

#include "CardSpeech.h"
#include "CardStep.h"
#include "WindowRegistry.h"

TFRMJ2::TFRMJ2(TComponent* AOwner) : TForm(AOwner)
{
    Field("Image1", Image1);
    Field("Label1", Label1);
    Field("Button1", Button1);
    Field("Button2", Button2);
    Field("edazul", edazul);
    Field("edbrancoa", edbrancoa);
    Handler("Button1Click", &TFRMJ2::Button1Click);
    Handler("Button2Click", &TFRMJ2::Button2Click);
    ReadDesign("TFRMJ2");
    DescribeCard(this, 2, 1, Image1, Button1, Button2, edazul, edbrancoa);
}

void TFRMJ2::Button1Click(TObject*)
{
    edazul->SetText("1");
    // MoveOn takes FRMJ2 by reference and TakeBack re-points it first, so a visible older card
    // closes itself here, not the newer one.
    MoveOn(this, FRMJ2, FRMJ3);
}

void TFRMJ2::Button2Click(TObject*)
{
    edbrancoa->SetText("0");
    // Without this, a 1 from an earlier press would still be added.
    edazul->SetText("0");
    MoveOn(this, FRMJ2, FRMJ3);
}
