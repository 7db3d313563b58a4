#pragma once

#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

// Card 5, weight 4: green or grey. Either answer opens the result window.
class TFRMJ5 : public TForm {
public:
    explicit TFRMJ5(TComponent* AOwner);

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TEdit* EdVerde = nullptr;
    TEdit* EdBrancov = nullptr;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};
