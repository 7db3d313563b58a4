/*
 * Declares the first card, whose value fields the result window reads through FRMJ1.
 */
#pragma once

#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

// Card 1, weight 16: red or yellow. It is the main window.
class TFRMJ1 : public TForm {
public:
    explicit TFRMJ1(TComponent* AOwner);

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TButton* vermelho = nullptr;
    TButton* Button2 = nullptr;
    TEdit* edvermelho = nullptr;
    // Button1Click leaves this field alone, so the text it already has must read as an integer for
    // the sum.
    TEdit* edbranco = nullptr;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};
