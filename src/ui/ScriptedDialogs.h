// Dialogs for tests: answers are queued beforehand, every request is recorded. While an object
// of this class lives, it is the program's AppDialogs().
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "Dialogs.h"

struct DialogRequest {
    enum class Kind { Message, OpenFiles, ChooseFolder, Modal, ChooseColour, AskText };
    Kind kind = Kind::Message;
    QString szText;     // message text
    QString szDetails;  // message details, empty for none
    QString szCaption;  // message caption, folder chooser's or text question's title, or the
                        // form's window title
    MsgIcon icon = MsgIcon::Information;
    MsgButtons buttons = MsgButtons::Ok;
    QString szFilter;  // file-open filter as the program gave it
    bool bMultiSelect = false;
    QString szStartFolder;  // where a file or folder dialog opens; empty for the home folder
    QString szFormName;     // objectName of a modal form
    QWidget* pOwner = nullptr;
};

class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers, used in the order queued. Without one: a message box answers Ok, Cancel or No
    // (the last button), the file and folder choosers are cancelled, a form is rejected.
    void QueueMessageAnswer(MsgAnswer answer);
    void QueueFiles(const QStringList& files);  // empty: cancelled
    void QueueFolder(const QString& szFolder);  // empty: cancelled
    void QueueColour(const QColor& colour);     // invalid: cancelled
    void QueueText(const QString& szText);      // empty: cancelled
    // fnRun gets the form as it would be shown and returns its result; it may click its
    // buttons, whose handlers then run as with a user.
    void QueueModal(std::function<int(QDialog&)> fnRun);

    const std::vector<DialogRequest>& Requests() const { return m_requests; }
    // The requests of one kind, in order.
    std::vector<DialogRequest> RequestsOf(DialogRequest::Kind kind) const;
    void ClearRequests() { m_requests.clear(); }

    MsgAnswer Message(QWidget* pOwner, const QString& szText, const QString& szCaption,
                      MsgIcon icon, MsgButtons buttons,
                      const QString& szDetails = QString()) override;
    QStringList OpenFiles(QWidget* pOwner, const QString& szFilter, bool bMultiSelect,
                          const QString& szStartFolder = QString()) override;
    QString ChooseFolder(QWidget* pOwner, const QString& szTitle,
                         const QString& szStartFolder = QString()) override;
    QColor ChooseColour(QWidget* pOwner, const QColor& initial, const QString& szTitle) override;
    QString AskText(QWidget* pOwner, const QString& szTitle, const QString& szLabel,
                    const QString& szInitial) override;
    int ShowModal(QDialog& dialog) override;

private:
    std::vector<DialogRequest> m_requests;
    std::deque<MsgAnswer> m_messageAnswers;
    std::deque<QStringList> m_fileAnswers;
    std::deque<QString> m_folderAnswers;
    std::deque<QColor> m_colourAnswers;
    std::deque<QString> m_textAnswers;
    std::deque<std::function<int(QDialog&)>> m_modalAnswers;
};
