/*
 * Declares the second card; its value fields are read through FRMJ2 after the window has closed,
 * so closing must not destroy it.
 */
#pragma once

#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

// Card 2, weight 1: blue or white.
class TFRMJ2 : public TForm {
public:
    explicit TFRMJ2(TComponent* AOwner);

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TEdit* edazul = nullptr;
    TEdit* edbrancoa = nullptr;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};
