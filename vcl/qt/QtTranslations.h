#pragma once

#include <QTranslator>

#include <memory>

// Qt's own texts (an edit field's context menu, for one) in the user's
// language, from the translations installed with Qt; they stay English where
// none is installed for it. The translator works while it lives.
std::unique_ptr<QTranslator> InstallQtTranslations();
