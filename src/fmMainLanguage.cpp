// The View menu's "Language": the window's language, from the system's or chosen among the
// translations, stored in the setting Language and taken up at the next start (the window's
// texts are made once, when it is built).
#include <QActionGroup>
#include <QMenu>

#include "Artwork.h"
#include "Dialogs.h"
#include "NamedControls.h"
#include "fmMain.h"
#include "settings/AppSettings.h"
#include "text/LanguageChoice.h"

namespace {

constexpr char kSystemLanguage[] = "";

QAction* MakeLanguageEntry(QMenu* pMenu, QActionGroup* pGroup, const QString& szCaption,
                           const char* pszCode) {
    QAction* pEntry = pMenu->addAction(szCaption);
    pEntry->setObjectName(QString("mnuLanguage_") + (*pszCode ? pszCode : "System"));
    pEntry->setData(QString(pszCode));
    pEntry->setCheckable(true);
    pGroup->addAction(pEntry);
    return pEntry;
}

}  // namespace

void TfmMain::BuildLanguageMenu() {
    mnuViewLanguage = Named(mnuView->addMenu(tr("&Language")), "mnuViewLanguage");
    mnuViewLanguage->menuAction()->setObjectName("mnuViewLanguage");
    auto* pGroup = new QActionGroup(mnuViewLanguage);
    MakeLanguageEntry(mnuViewLanguage, pGroup, tr("&System language"), kSystemLanguage);
    mnuViewLanguage->addSeparator()->setObjectName("N4");
    // Each language in its own words, so that its speakers find it whatever the window speaks.
    for (const ShippedLanguage& language : kShippedLanguages)
        MakeLanguageEntry(mnuViewLanguage, pGroup, language.pszNativeName, language.pszCode);
    connect(pGroup, &QActionGroup::triggered, this, &TfmMain::LanguageChosen);
}

// A setting that names no translation means the system's language, as at the start.
void TfmMain::ShowLanguageChoice() {
    const QString szCode = QString::fromUtf8(AppSettings.Language);
    QAction* pChosen = mnuViewLanguage->actions().first();  // "System language"
    for (QAction* pEntry : mnuViewLanguage->actions()) {
        if (pEntry->isCheckable() && pEntry->data().toString() == szCode) pChosen = pEntry;
    }
    pChosen->setChecked(true);
}

void TfmMain::LanguageChosen(QAction* pEntry) {
    const QByteArray code = pEntry->data().toString().toUtf8();
    if (code == AppSettings.Language) return;
    qstrncpy(AppSettings.Language, code.constData(), sizeof AppSettings.Language);
    AppDialogs().Message(this, tr("The language changes the next time Vistrel starts."),
                         kProductName, MsgIcon::Information, MsgButtons::Ok);
}
