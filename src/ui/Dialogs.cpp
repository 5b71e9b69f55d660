/*
 * Shows messages and asks for files, folders, colours and text behind the Dialogs interface, so
 * callers need not know whether Qt or a replacement answers. They get the object from
 * AppDialogs(), which prefers the one given to SetAppDialogs() and otherwise returns a shared
 * QtDialogs. OpenPictureFiles() and ChooseFolderFromLast() build on it: both start in
 * AppSettings.LastFolder and write the chosen place back, so they share one memory of it.
 */
#include "Dialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <cstring>

#include "CoreText.h"
#include "catalogue/PictureTypes.h"
#include "settings/AppSettings.h"

namespace {

QMessageBox::Icon QtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Error:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Warning:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons QtButtons(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

MsgAnswer AnswerOf(int nButton) {
    switch (nButton) {
        case QMessageBox::Ok:
            return MsgAnswer::Ok;
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        // Any other result counts as Cancel, so only a real Yes or Ok is taken as agreement.
        default:
            return MsgAnswer::Cancel;
    }
}

// Each pattern in both cases: "*.jpg" also finds "PHOTO.JPG".
QString BothCases(const QString& szPatterns) {
    QStringList patterns;
    for (const QString& szPattern : szPatterns.split(';', Qt::SkipEmptyParts)) {
        const QString szTrimmed = szPattern.trimmed();
        patterns << szTrimmed;
        // A pattern without lower-case letters is added once: "*.jpg;*.*" becomes "*.jpg *.JPG
        // *.*".
        if (szTrimmed.toUpper() != szTrimmed) patterns << szTrimmed.toUpper();
    }
    return patterns.join(' ');
}

class QtDialogs : public Dialogs {
public:
    MsgAnswer Message(QWidget* pOwner, const QString& szText, const QString& szCaption,
                      MsgIcon icon, MsgButtons buttons,
                      const QString& szDetails = QString()) override {
        QMessageBox box(QtIcon(icon), szCaption, szText, QtButtons(buttons), pOwner);
        // With an empty text Qt shows no button for details.
        box.setDetailedText(szDetails);
        return AnswerOf(box.exec());
    }

    QStringList OpenFiles(QWidget* pOwner, const QString& szFilter, bool bMultiSelect,
                          const QString& szStartFolder = QString()) override {
        QFileDialog dialog(pOwner, QString(), StartFolder(szStartFolder));
        dialog.setFileMode(bMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        dialog.setNameFilter(QtNameFilters(szFilter));
        dialog.setOption(QFileDialog::ReadOnly, false);
        if (dialog.exec() != QDialog::Accepted) return {};
        return dialog.selectedFiles();
    }

    QString ChooseFolder(QWidget* pOwner, const QString& szTitle,
                         const QString& szStartFolder = QString()) override {
        return QFileDialog::getExistingDirectory(pOwner, szTitle, StartFolder(szStartFolder));
    }

private:
    // A folder that has gone since (a removed card) gives way to the home folder.
    static QString StartFolder(const QString& szFolder) {
        // The test for an empty path is needed because QDir takes one as the current directory,
        // which exists.
        return !szFolder.isEmpty() && QDir(szFolder).exists() ? szFolder : QDir::homePath();
    }

    QColor ChooseColour(QWidget* pOwner, const QColor& initial, const QString& szTitle) override {
        return QColorDialog::getColor(initial, pOwner, szTitle);
    }

    QString AskText(QWidget* pOwner, const QString& szTitle, const QString& szLabel,
                    const QString& szInitial) override {
        // Cancel gives a null string, which isEmpty() does not tell apart from an empty answer.
        return QInputDialog::getText(pOwner, szTitle, szLabel, QLineEdit::Normal, szInitial);
    }

    int ShowModal(QDialog& dialog) override { return dialog.exec(); }
};

// Not owned: whoever sets it keeps it alive while it is in use.
Dialogs* g_pReplacement = nullptr;

// A folder too long for the setting is not kept: a cut path would name another place.
void RememberFolder(const QString& szFolder) {
    const QByteArray folder = szFolder.toUtf8();
    // The size is in UTF-8 bytes without the closing zero, which the copy below adds; a folder of
    // exactly kLastFolderSize bytes is therefore already too long.
    if (folder.size() >= kLastFolderSize) return;
    std::memcpy(AppSettings.LastFolder, folder.constData(), static_cast<size_t>(folder.size()) + 1);
}

}  // namespace

Dialogs& AppDialogs() {
    static QtDialogs qtDialogs;
    if (g_pReplacement) return *g_pReplacement;
    return qtDialogs;
}

QStringList OpenPictureFiles(QWidget* pOwner) {
    const QStringList files = AppDialogs().OpenFiles(pOwner, kPictureFilter, true,
                                                     QString::fromUtf8(AppSettings.LastFolder));
    // The first file stands for the whole selection. After a cancel the list is empty and the
    // remembered folder stays.
    if (!files.isEmpty()) RememberFolder(QFileInfo(files.first()).absolutePath());
    return files;
}

QString ChooseFolderFromLast(QWidget* pOwner, const QString& szTitle) {
    const QString szFolder =
        AppDialogs().ChooseFolder(pOwner, szTitle, QString::fromUtf8(AppSettings.LastFolder));
    if (!szFolder.isEmpty()) RememberFolder(szFolder);
    return szFolder;
}

void SetAppDialogs(Dialogs* pDialogs) {
    // Null brings back the Qt dialogs.
    g_pReplacement = pDialogs;
}

QString QtNameFilters(const QString& szFilter) {
    const QStringList parts = szFilter.split('|');
    QStringList filters;
    // The filter is a row of caption and pattern pairs; a last caption without patterns is left
    // out. Untranslated, "Pictures|*.jpg;*.png|All|*.*" gives "Pictures (*.jpg *.JPG *.png
    // *.PNG);;All (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << CoreText(parts[i].toUtf8().constData()) + " (" + BothCases(parts[i + 1]) + ")";
    }
    return filters.join(";;");
}
