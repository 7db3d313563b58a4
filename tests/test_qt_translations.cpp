// Under a Portuguese locale (the test runs with LANG=pt_BR.UTF-8) Qt's own
// texts are Portuguese, from the translations Debian installs with Qt, while
// the library's message box keeps its OK.

#include "GameFixture.h"
#include "qt/EditWidget.h"

#include "Dialogs.h"
#include "TFRMJ1.h"
#include "WindowRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>

#include <memory>
#include <string>
#include <vector>

// Qt's translations are a package of their own (Debian's qt6-translations-l10n,
// Fedora's qt6-qttranslations): where it is missing, the tests say so and skip.
class QtTranslationTest : public GameTest {
protected:
    void SetUp() override
    {
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pt_BR.qm";
        if (!QFileInfo::exists(file))
            GTEST_SKIP() << "needs Qt's translations: " << file.toStdString() << " is missing";
        GameTest::SetUp();
    }
};

TEST_F(QtTranslationTest, ValueFieldContextMenuIsPortuguese)
{
    ASSERT_EQ(QLocale().name(), "pt_BR");
    auto* field = dynamic_cast<EditWidget*>(FRMJ1->edvermelho->Handle());
    ASSERT_NE(field, nullptr);
    const std::unique_ptr<QMenu> menu(field->ContextMenu());
    std::vector<std::string> texts;  // each without its shortcut, after a tab
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts.push_back(action->text().section('\t', 0, 0).toStdString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"&Desfazer", "&Refazer", "Recor&tar", "&Copiar", "C&olar", "Excluir",
                                               "Selecionar tudo"}));
}

TEST_F(QtTranslationTest, MessageBoxKeepsItsOk)
{
    QString button;
    whileOpen = [&](QWidget* box) { button = box->findChild<QAbstractButton*>()->text(); };
    ShowMessage("Olá");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(button, "OK");
}
