/*
 * Loads the program's and Qt's translators on construction and takes out on destruction just those
 * that were installed.
 */
#include "LanguageTranslators.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "CoreText.h"

LanguageTranslators::LanguageTranslators(const std::string& code,
                                         const std::vector<std::string>& folders) {
    TranslateCoreTexts();
    if (code == "en") return;
    const QString szCode = QString::fromStdString(code);
    for (const std::string& folder : folders) {
        // The first folder whose file loads ends the search, even if installing it then fails.
        if (!m_program.load("vistrel_" + szCode, QString::fromStdString(folder))) continue;
        m_bProgram = QCoreApplication::installTranslator(&m_program);
        break;
    }
    // Tried even when the program's own file was not found.
    if (m_qt.load("qtbase_" + szCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_bQt = QCoreApplication::installTranslator(&m_qt);
}

LanguageTranslators::~LanguageTranslators() {
    if (m_bProgram) QCoreApplication::removeTranslator(&m_program);
    if (m_bQt) QCoreApplication::removeTranslator(&m_qt);
}
