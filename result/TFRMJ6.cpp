#include "TFRMJ6.h"

#include "Dialogs.h"
#include "IntConversion.h"
#include "TFRMJ1.h"
#include "TFRMJ2.h"
#include "TFRMJ3.h"
#include "TFRMJ4.h"
#include "TFRMJ5.h"
#include "WindowRegistry.h"

#include <cstdint>

TFRMJ6::TFRMJ6(TComponent* AOwner) : TForm(AOwner)
{
    Field("Label2", Label2);
    Field("Label5", Label5);
    Field("Label6", Label6);
    Field("Label7", Label7);
    Field("Label8", Label8);
    Field("Label1", Label1);
    Field("EdResu", EdResu);
    Field("Button1", Button1);
    Handler("Button1Click", &TFRMJ6::Button1Click);
    ReadDesign("TFRMJ6");
    Label1->SetFocusControl(EdResu);
    SetResultControl(EdResu);
    // Heard as the window comes up: its heading and how to go on, worded
    // without the spaced points a screen reader would read out one by one.
    SetAccessibleName("Para Saber o Número que Você Pensou");
    SetAccessibleDescription("Clique Aqui, com Alt C, mostra o número.");
    Label1->SetAccessibleName("O Número Foi");
    EdResu->SetAccessibleName("O Número Foi");
}

void TFRMJ6::Button1Click(TObject*)
{
    // All five card references must be set, as they are used without a null test; a card made more
    // than once counts with its latest instance.
    const TEdit* fields[] = {
        FRMJ1->edvermelho, FRMJ1->edbranco, FRMJ2->edazul,    FRMJ2->edbrancoa, FRMJ3->EdPreto,
        FRMJ3->EdBrancop,  FRMJ4->EdRosa,   FRMJ4->EdBrancor, FRMJ5->EdVerde,   FRMJ5->EdBrancov,
    };
    // Every value fits in 32 bits, so ten of them add up exactly in 64.
    std::int64_t sum = 0;
    // StrToInt raises EConvertError on a text that is no integer; the click then ends before
    // EdResu is written or a window closed.
    for (const TEdit* field : fields)
        sum += StrToInt(field->Text());
    EdResu->SetText(IntToStr(sum));
    ShowMessage("Você Não Contava Com Minha Astucia . . .");
    ShowMessage("Até Mais...");
    FRMJ1->Close();
}
