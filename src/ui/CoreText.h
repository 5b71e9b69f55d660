// The core's texts in the user's language. The core marks them with the context "Core"
// (text/UiText.h) and stays free of Qt; the window translates them through Qt's translators.
#pragma once

#include <QString>

// A text the core keeps in a constant or a table, translated.
QString CoreText(const char* pszText);

// Makes the core's UiText go through QCoreApplication::translate; before the window starts
// workers.
void TranslateCoreTexts();
