#include "qt/x11/X11.h"

// A build without xcb: the program runs on Wayland alone, where each of
// these has nothing to do.

bool XServerAnswers(const std::string&)
{
    return false;
}

void SkipTaskbar(QWidget*) {}
void AskToSkipTaskbar(QWidget*) {}

bool SkipsTaskbar(QWidget*)
{
    return false;
}

void HideHandingOnKeyboard(QWidget*, const std::vector<QWidget*>&, const std::function<void()>& hide)
{
    hide();
}

void HandOnKeyboard(QWidget*, const std::vector<QWidget*>&) {}

void Unmap(QWidget*) {}
void PlaceClientAreaAt(QWidget*, QPoint) {}

void ShowUnattached(QWidget*, const std::function<void()>& show)
{
    show();
}

void KeepTitleEmpty(QWidget*) {}

char32_t LatinLetterOfKey(std::uint32_t)
{
    return 0;
}

void BelongTo(QWidget*, QWidget*) {}

void Unshade(QWidget*) {}

std::unique_ptr<DesktopWatch> WatchX11Windows(X11WatchListener&)
{
    return std::make_unique<DesktopWatch>();
}
