/*
 * Declares the fourth card, whose control pointers start null and are filled from the design
 * during construction.
 */
#pragma once

#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

// Card 4, weight 8: pink or brown.
class TFRMJ4 : public TForm {
public:
    explicit TFRMJ4(TComponent* AOwner);

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TEdit* EdRosa = nullptr;
    TEdit* EdBrancor = nullptr;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};
