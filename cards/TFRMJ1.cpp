/*
 * Builds the first card and turns its answer into text, 16 or 0, for the result window to add. It
 * closes no window on moving on, since closing FRMJ1 is how the result window ends the game.
 */
#include "TFRMJ1.h"

#include "CardSpeech.h"
#include "CardStep.h"
#include "WindowRegistry.h"

TFRMJ1::TFRMJ1(TComponent* AOwner) : TForm(AOwner)
{
    Field("Image1", Image1);
    Field("Label1", Label1);
    Field("Label3", Label3);
    Field("Label4", Label4);
    Field("vermelho", vermelho);
    Field("Button2", Button2);
    Field("edvermelho", edvermelho);
    Field("edbranco", edbranco);
    Handler("Button1Click", &TFRMJ1::Button1Click);
    Handler("Button2Click", &TFRMJ1::Button2Click);
    // Fills the fields registered above, so the names must be given before it and DescribeCard
    // must come after it.
    ReadDesign("TFRMJ1");
    DescribeCard(this, 1, 16, Image1, vermelho, Button2, edvermelho, edbranco);
}

void TFRMJ1::Button1Click(TObject*)
{
    edvermelho->SetText("16");
    MoveOn(this, FRMJ2);
}

void TFRMJ1::Button2Click(TObject*)
{
    edbranco->SetText("0");
    // Replaces a 16 left by an earlier press, so that a changed answer adds nothing.
    edvermelho->SetText("0");
    MoveOn(this, FRMJ2);
}
