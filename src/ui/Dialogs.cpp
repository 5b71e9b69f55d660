#include "Dialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "catalogue/PictureTypes.h"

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
        box.setDetailedText(szDetails);
        return AnswerOf(box.exec());
    }

    QStringList OpenFiles(QWidget* pOwner, const QString& szFilter, bool bMultiSelect) override {
        QFileDialog dialog(pOwner);
        dialog.setFileMode(bMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        dialog.setNameFilter(QtNameFilters(szFilter));
        dialog.setOption(QFileDialog::ReadOnly, false);
        if (dialog.exec() != QDialog::Accepted) return {};
        return dialog.selectedFiles();
    }

    QString ChooseFolder(QWidget* pOwner, const QString& szTitle) override {
        return QFileDialog::getExistingDirectory(pOwner, szTitle, QDir::homePath());
    }

    QColor ChooseColour(QWidget* pOwner, const QColor& initial, const QString& szTitle) override {
        return QColorDialog::getColor(initial, pOwner, szTitle);
    }

    int ShowModal(QDialog& dialog) override { return dialog.exec(); }
};

Dialogs* g_pReplacement = nullptr;

}  // namespace

Dialogs& AppDialogs() {
    static QtDialogs qtDialogs;
    if (g_pReplacement) return *g_pReplacement;
    return qtDialogs;
}

QStringList OpenPictureFiles(QWidget* pOwner) {
    return AppDialogs().OpenFiles(pOwner, kPictureFilter, true);
}

void SetAppDialogs(Dialogs* pDialogs) {
    g_pReplacement = pDialogs;
}

QString QtNameFilters(const QString& szFilter) {
    const QStringList parts = szFilter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + " (" + BothCases(parts[i + 1]) + ")";
    }
    return filters.join(";;");
}
