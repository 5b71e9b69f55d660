/*
 * Asks before making a missing output folder, makes it on Yes, and tells the caller whether the
 * conversion may go on.
 */
#include "OutputFolderQuestion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "Dialogs.h"

namespace {

// The macro only marks the text for translation; the lookup happens at the translate call, which
// must name the same context.
constexpr char kCreateFolderQuestion[] = QT_TRANSLATE_NOOP(
    "OutputFolderQuestion", "The output folder \"%1\" does not exist. Create it?");
constexpr char kCannotCreateFolder[] =
    QT_TRANSLATE_NOOP("OutputFolderQuestion", "The output folder \"%1\" cannot be created.");

}  // namespace

bool MakeMissingOutputFolder(QWidget* pOwner, const QString& szFolder) {
    if (szFolder.isEmpty() || QFileInfo::exists(szFolder)) return true;
    const QString szQuestion =
        QCoreApplication::translate("OutputFolderQuestion", kCreateFolderQuestion).arg(szFolder);
    // Any answer but Yes stops the conversion with no further message.
    if (AppDialogs().Message(pOwner, szQuestion,
                             QCoreApplication::translate("OutputFolderQuestion", "Confirm"),
                             MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
        return false;
    }
    // mkpath also succeeds when the folder has appeared in the meantime.
    if (QDir().mkpath(szFolder)) return true;
    AppDialogs().Message(
        pOwner,
        QCoreApplication::translate("OutputFolderQuestion", kCannotCreateFolder).arg(szFolder),
        QCoreApplication::translate("OutputFolderQuestion", "Error"), MsgIcon::Error,
        MsgButtons::Ok);
    return false;
}
