// The translators of the window's language, installed in the application while this lives: the
// program's own (vistrel_<code>.qm) and Qt's, for its dialogs and buttons (qtbase_<code>.qm of
// Debian's qt6-translations-l10n). The core's texts go through them too (CoreText.h).
#pragma once

#include <QTranslator>
#include <string>
#include <vector>

class LanguageTranslators {
public:
    // code: a shipped language's (LanguageChoice.h); "en" installs none. The program's file is
    // the first found in folders.
    LanguageTranslators(const std::string& code, const std::vector<std::string>& folders);
    ~LanguageTranslators();
    LanguageTranslators(const LanguageTranslators&) = delete;
    LanguageTranslators& operator=(const LanguageTranslators&) = delete;

    // Whether the program's own translation, and Qt's, were found and installed.
    bool HasProgramTranslation() const { return m_bProgram; }
    bool HasQtTranslation() const { return m_bQt; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    bool m_bProgram = false;
    bool m_bQt = false;
};
