// The about box: the logo, the rights notice, the notice against copying and the version.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TImage;

class TfmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfmAbout(QWidget* pOwner);

    TImage* imgLogo;
    QLabel* lblRights;
    QGroupBox* grpNotice;
    QLabel* lblNotice;
    QLabel* lblVersion;
    QPushButton* btnOK;
};
