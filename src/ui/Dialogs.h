// The program's modal dialogs: message boxes, the file-open dialog, the folder chooser and
// modal forms. Everything modal goes through AppDialogs(), so tests can replace it with
// scripted answers (ScriptedDialogs.h) and see what was asked.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

enum class MsgIcon { Error, Information, Question, Warning };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box owned by pOwner; the button the user chose (Cancel when closed).
    // szDetails, when not empty, is the box's detailed text, shown on request.
    virtual MsgAnswer Message(QWidget* pOwner, const QString& szText, const QString& szCaption,
                              MsgIcon icon, MsgButtons buttons,
                              const QString& szDetails = QString()) = 0;

    // The file-open dialog, opening in szStartFolder (the home folder when empty). szFilter is
    // written as "Name|*.a;*.b|Other|*.c". The chosen files in the dialog's order; empty when
    // cancelled. One file at most unless bMultiSelect.
    virtual QStringList OpenFiles(QWidget* pOwner, const QString& szFilter, bool bMultiSelect,
                                  const QString& szStartFolder = QString()) = 0;

    // A modal folder chooser with its title, opening in szStartFolder (the home folder when
    // empty); the chosen folder, empty when cancelled.
    virtual QString ChooseFolder(QWidget* pOwner, const QString& szTitle,
                                 const QString& szStartFolder = QString()) = 0;

    // A modal colour chooser with its title, starting at initial; an invalid colour when
    // cancelled.
    virtual QColor ChooseColour(QWidget* pOwner, const QColor& initial, const QString& szTitle) = 0;

    // A modal one-line text question with its title and label, the field holding szInitial; the
    // text given, empty when cancelled.
    virtual QString AskText(QWidget* pOwner, const QString& szTitle, const QString& szLabel,
                            const QString& szInitial) = 0;

    // Shows a form modally and returns its result (QDialog::Accepted or Rejected).
    virtual int ShowModal(QDialog& dialog) = 0;
};

// The dialogs in use: the Qt ones unless a replacement is set.
Dialogs& AppDialogs();

// The file-open dialog for pictures, as both pages ask for them: the program's picture filter,
// several files allowed. It opens in the folder any of the program's file and folder dialogs
// used last (the setting LastFolder), and the chosen files' folder becomes that folder.
QStringList OpenPictureFiles(QWidget* pOwner);

// A folder chooser with its title that opens in, and sets, the folder used last as
// OpenPictureFiles does.
QString ChooseFolderFromLast(QWidget* pOwner, const QString& szTitle);

// Puts pDialogs in place of the Qt dialogs (not owned); nullptr brings the Qt ones back.
void SetAppDialogs(Dialogs* pDialogs);

// "Name|*.a;*.b|Other|*.c" as Qt's name filters "Name (*.a *.b);;Other (*.c)"; patterns match
// lower and upper case extensions, as file names on this system differ in case.
QString QtNameFilters(const QString& szFilter);
