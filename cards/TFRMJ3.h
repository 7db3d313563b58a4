/*
 * Declares the third card, which keeps its answer as text in two value fields for the result
 * window to add.
 */
#pragma once

#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

// Card 3, weight 2: black or green.
class TFRMJ3 : public TForm {
public:
    explicit TFRMJ3(TComponent* AOwner);

    TImage* Image1 = nullptr;
    TLabel* Label2 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TEdit* EdPreto = nullptr;
    TEdit* EdBrancop = nullptr;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};
