/*
 * Looks up the core's texts with Qt's translators, either one at a time for the window or through
 * a function handed to the core.
 */
#include "CoreText.h"

#include <QCoreApplication>

#include "text/UiText.h"

namespace {

// QCoreApplication::translate is safe on any thread.
std::string TranslateWithQt(const char* pszContext, const char* pszText) {
    return QCoreApplication::translate(pszContext, pszText).toStdString();
}

}  // namespace

QString CoreText(const char* pszText) {
    return QCoreApplication::translate("Core", pszText);
}

void TranslateCoreTexts() {
    SetTextTranslator(TranslateWithQt);
}
