// The about box: the logo, the rights notice and the notice against copying.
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
    QPushButton* btnOK;
};
