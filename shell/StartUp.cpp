#include "StartUp.h"

#include "TApplication.h"
#include "TFRMJ1.h"
#include "TFRMJ2.h"
#include "TFRMJ3.h"
#include "TFRMJ4.h"
#include "TFRMJ5.h"
#include "TFRMJ6.h"
#include "WindowRegistry.h"

void CreateWindows()
{
    Application->CreateForm(FRMJ1);
    Application->CreateForm(FRMJ3);
    Application->CreateForm(FRMJ4);
    Application->CreateForm(FRMJ5);
    Application->CreateForm(FRMJ6);
    Application->CreateForm(FRMJ2);
}
