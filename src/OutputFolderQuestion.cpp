#include "OutputFolderQuestion.h"

#include <QDir>
#include <QFileInfo>

#include "Dialogs.h"

namespace {

constexpr char kCreateFolderQuestion[] = "The output folder \"%1\" does not exist. Create it?";
constexpr char kCannotCreateFolder[] = "The output folder \"%1\" cannot be created.";

}  // namespace

bool MakeMissingOutputFolder(QWidget* pOwner, const QString& szFolder) {
    if (szFolder.isEmpty() || QFileInfo::exists(szFolder)) return true;
    const QString szQuestion = QString(kCreateFolderQuestion).arg(szFolder);
    if (AppDialogs().Message(pOwner, szQuestion, "Confirm", MsgIcon::Question, MsgButtons::YesNo) !=
        MsgAnswer::Yes) {
        return false;
    }
    if (QDir().mkpath(szFolder)) return true;
    AppDialogs().Message(pOwner, QString(kCannotCreateFolder).arg(szFolder), "Error",
                         MsgIcon::Error, MsgButtons::Ok);
    return false;
}
