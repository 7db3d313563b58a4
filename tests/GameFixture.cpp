#include "GameFixture.h"

#include "StartUp.h"
#include "TFRMJ1.h"
#include "TFRMJ2.h"
#include "TFRMJ3.h"
#include "TFRMJ4.h"
#include "TFRMJ5.h"
#include "TFRMJ6.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QTextEdit>
#include <QTest>
#include <QTimer>

void GameTest::SetUp()
{
    application_ = std::make_unique<TApplication>();
    Application->Initialize();
    CreateWindows();
    Application->MainForm()->Show();
    Settle();
    WatchDialogs();
}

void GameTest::TearDown()
{
    watcher_.reset();
    application_.reset();
}

void GameTest::WatchDialogs()
{
    watcher_ = std::make_unique<QObject>();
    auto* timer = new QTimer(watcher_.get());
    QObject::connect(timer, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        const auto* message = modal->findChild<QTextEdit*>("message");
        dialogs.push_back({modal->windowTitle(), message ? message->toPlainText() : QString(),
                           modal->findChild<QLabel*>("icon") != nullptr,
                           FRMJ6 ? FRMJ6->EdResu->Text() : std::string()});
        if (whileOpen)
            whileOpen(modal);
        if (dismiss)
            dismiss(modal);
        else
            QTest::keyClick(modal, Qt::Key_Return);
    });
    timer->start(2);
}

void ClickOn(TControl* control)
{
    QTest::mouseClick(control->Handle(), Qt::LeftButton);
    Settle();
}

void PressKey(int key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = QGuiApplication::focusWindow();
    ASSERT_NE(window, nullptr) << "no window is active";
    QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
    Settle();
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void ActivateFromDesktop(TForm* form)
{
    form->Handle()->activateWindow();
    Settle();
}

namespace {

void CollectForms(const TComponent* owner, std::vector<TForm*>& forms)
{
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        if (auto* form = dynamic_cast<TForm*>(owner->Components(i))) {
            forms.push_back(form);
            CollectForms(form, forms);
        }
    }
}

}  // namespace

std::vector<TForm*> AllForms()
{
    std::vector<TForm*> all;
    CollectForms(Application, all);
    return all;
}

std::vector<TForm*> VisibleForms()
{
    std::vector<TForm*> visible;
    for (TForm* form : AllForms())
        if (form->Visible())
            visible.push_back(form);
    return visible;
}

TForm* ActiveForm()
{
    for (TForm* form : AllForms())
        if (form->Active())
            return form;
    return nullptr;
}

TForm* Card(int card)
{
    TForm* const cards[] = {FRMJ1, FRMJ2, FRMJ3, FRMJ4, FRMJ5};
    return cards[card - 1];
}

TButton* WeightButton(int card)
{
    TButton* const buttons[] = {FRMJ1->vermelho, FRMJ2->Button1, FRMJ3->Button1, FRMJ4->Button1, FRMJ5->Button1};
    return buttons[card - 1];
}

TButton* OtherButton(int card)
{
    TButton* const buttons[] = {FRMJ1->Button2, FRMJ2->Button2, FRMJ3->Button2, FRMJ4->Button2, FRMJ5->Button2};
    return buttons[card - 1];
}

TEdit* WeightEdit(int card)
{
    TEdit* const fields[] = {FRMJ1->edvermelho, FRMJ2->edazul, FRMJ3->EdPreto, FRMJ4->EdRosa, FRMJ5->EdVerde};
    return fields[card - 1];
}

TEdit* ZeroEdit(int card)
{
    TEdit* const fields[] = {FRMJ1->edbranco, FRMJ2->edbrancoa, FRMJ3->EdBrancop, FRMJ4->EdBrancor, FRMJ5->EdBrancov};
    return fields[card - 1];
}

void AnswerCardsByMouse(int number)
{
    for (int card = 1; card <= 5; ++card)
        ClickOn(number & kCardWeights[card - 1] ? WeightButton(card) : OtherButton(card));
}
