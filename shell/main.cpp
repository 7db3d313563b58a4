#include "Exception.h"
#include "StartUp.h"
#include "TApplication.h"

int main()
{
    TApplication application;
    Application->Initialize();
    try {
        CreateWindows();
    } catch (const Exception& e) {
        // A window that cannot be built leaves no game to play.
        Application->ShowException(e.Message());
        return 1;
    }
    Application->Run();
    return 0;
}
