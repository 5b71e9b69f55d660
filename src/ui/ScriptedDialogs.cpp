/*
 * Stands in for the modal dialogs without showing any. A call first records what was asked as a
 * DialogRequest, then takes the front answer from the queue of its own kind, falling back to a
 * default when that queue is empty. A queued form answer is a function, which ShowModal runs on
 * the dialog.
 */
#include "ScriptedDialogs.h"

#include <QDialog>

ScriptedDialogs::ScriptedDialogs() {
    SetAppDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    // This brings back the Qt dialogs, not a replacement set before this object, so another
    // ScriptedDialogs still alive would no longer be in use.
    SetAppDialogs(nullptr);
}

void ScriptedDialogs::QueueMessageAnswer(MsgAnswer answer) {
    m_messageAnswers.push_back(answer);
}

void ScriptedDialogs::QueueFiles(const QStringList& files) {
    m_fileAnswers.push_back(files);
}

void ScriptedDialogs::QueueFolder(const QString& szFolder) {
    m_folderAnswers.push_back(szFolder);
}

void ScriptedDialogs::QueueModal(std::function<int(QDialog&)> fnRun) {
    m_modalAnswers.push_back(std::move(fnRun));
}

// Returns copies, which stay valid after ClearRequests; Requests() refers to the live list.
std::vector<DialogRequest> ScriptedDialogs::RequestsOf(DialogRequest::Kind kind) const {
    std::vector<DialogRequest> found;
    for (const DialogRequest& request : m_requests) {
        if (request.kind == kind) found.push_back(request);
    }
    return found;
}

namespace {

// Leaves value untouched when the queue is empty, so callers put their default in it beforehand.
template <typename T>
bool TakeFront(std::deque<T>& queue, T& value) {
    if (queue.empty()) return false;
    value = std::move(queue.front());
    queue.pop_front();
    return true;
}

MsgAnswer LastButton(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Cancel;
        case MsgButtons::Ok:
            break;
    }
    return MsgAnswer::Ok;
}

}  // namespace

MsgAnswer ScriptedDialogs::Message(QWidget* pOwner, const QString& szText, const QString& szCaption,
                                   MsgIcon icon, MsgButtons buttons, const QString& szDetails) {
    DialogRequest request;
    request.kind = DialogRequest::Kind::Message;
    request.szText = szText;
    request.szDetails = szDetails;
    request.szCaption = szCaption;
    request.icon = icon;
    request.buttons = buttons;
    request.pOwner = pOwner;
    m_requests.push_back(request);
    // The queued answer overwrites this default and is not checked against the buttons: Yes queued
    // for an Ok box is returned as Yes.
    MsgAnswer answer = LastButton(buttons);
    TakeFront(m_messageAnswers, answer);
    return answer;
}

QStringList ScriptedDialogs::OpenFiles(QWidget* pOwner, const QString& szFilter, bool bMultiSelect,
                                       const QString& szStartFolder) {
    DialogRequest request;
    request.kind = DialogRequest::Kind::OpenFiles;
    request.szStartFolder = szStartFolder;
    request.szFilter = szFilter;
    request.bMultiSelect = bMultiSelect;
    request.pOwner = pOwner;
    m_requests.push_back(request);
    QStringList files;
    TakeFront(m_fileAnswers, files);
    return files;
}

QString ScriptedDialogs::ChooseFolder(QWidget* pOwner, const QString& szTitle,
                                      const QString& szStartFolder) {
    DialogRequest request;
    request.kind = DialogRequest::Kind::ChooseFolder;
    request.szStartFolder = szStartFolder;
    request.szCaption = szTitle;
    request.pOwner = pOwner;
    m_requests.push_back(request);
    QString szFolder;
    TakeFront(m_folderAnswers, szFolder);
    return szFolder;
}

void ScriptedDialogs::QueueColour(const QColor& colour) {
    m_colourAnswers.push_back(colour);
}

// The starting colour is neither recorded nor returned.
QColor ScriptedDialogs::ChooseColour(QWidget* pOwner, const QColor&, const QString& szTitle) {
    DialogRequest request;
    request.kind = DialogRequest::Kind::ChooseColour;
    request.szCaption = szTitle;
    request.pOwner = pOwner;
    m_requests.push_back(request);
    // A default QColor is invalid, which stands for a cancelled chooser.
    QColor colour;
    TakeFront(m_colourAnswers, colour);
    return colour;
}

void ScriptedDialogs::QueueText(const QString& szText) {
    m_textAnswers.push_back(szText);
}

// The initial text is ignored: with nothing queued the result is empty, as if cancelled, not the
// field's starting text.
QString ScriptedDialogs::AskText(QWidget* pOwner, const QString& szTitle, const QString& szLabel,
                                 const QString&) {
    DialogRequest request;
    request.kind = DialogRequest::Kind::AskText;
    request.szCaption = szTitle;
    request.szText = szLabel;
    request.pOwner = pOwner;
    m_requests.push_back(request);
    QString szText;
    TakeFront(m_textAnswers, szText);
    return szText;
}

int ScriptedDialogs::ShowModal(QDialog& dialog) {
    DialogRequest request;
    request.kind = DialogRequest::Kind::Modal;
    request.szCaption = dialog.windowTitle();
    request.szFormName = dialog.objectName();
    request.pOwner = dialog.parentWidget();
    // Recorded before fnRun runs, so dialogs that the form opens come after it in the list.
    m_requests.push_back(request);
    std::function<int(QDialog&)> fnRun;
    // The function leaves the queue before it is called, so a form opened from inside it takes the
    // next queued function instead of the same one again.
    if (!TakeFront(m_modalAnswers, fnRun)) return QDialog::Rejected;
    return fnRun(dialog);
}
