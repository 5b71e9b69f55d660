// The about box: the logo, the copyright and licence, the libraries the program is made with,
// and the version.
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
    QLabel* lblLicence;
    QGroupBox* grpCredits;
    QLabel* lblCredits;
    QLabel* lblVersion;
    QPushButton* btnOK;
};

// The licence statement and the credits the box shows.
extern const char kAboutLicence[];
extern const char kAboutCredits[];
