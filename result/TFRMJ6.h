#pragma once

#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"

// The result window: its button adds the ten value fields of the cards that
// the registry designates, shows the number, says goodbye and ends the game.
class TFRMJ6 : public TForm {
public:
    explicit TFRMJ6(TComponent* AOwner);

    TLabel* Label2 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* EdResu = nullptr;
    TButton* Button1 = nullptr;

    void Button1Click(TObject* Sender);
};
