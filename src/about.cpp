/*
 * Builds the about box in one constructor: it sets up the dialog frame, then places each widget at
 * fixed coordinates, without a layout. The longer texts are constants that are only marked for
 * translation where they stand; the constructor looks them up with tr when the box is made.
 */
#include "about.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "Artwork.h"
#include "DialogFrame.h"
#include "ImageBox.h"
#include "Theme.h"
#include "VistrelVersion.h"

const char kAboutLicence[] = QT_TRANSLATE_NOOP(
    "TfmAbout",
    "Free software under the MIT License: you may use, copy, change and pass it on. The full "
    "text is in /usr/share/doc/vistrel/copyright.");
// The IJG's sentence is one its licence asks of every program built on its work.
const char kAboutCredits[] = QT_TRANSLATE_NOOP(
    "TfmAbout",
    "Qt 6 for the window; libjpeg-turbo, libpng with zlib, giflib, libtiff, libwebp, libjxl, "
    "libheif and libexif for reading and writing pictures, LittleCMS for their colours; each "
    "under its own licence.\n\n"
    "This software is based in part on the work of the Independent JPEG Group.");

namespace {

// The context given here has to stay the class name, because tr in the constructor looks the text
// up under TfmAbout.
const char kRights[] =
    QT_TRANSLATE_NOOP("TfmAbout", "Copyright \u00A9 2026 the makers of Vistrel Converter");

// Takes text that is already translated. The caller has to set the geometry, since the width
// decides where the lines wrap.
QLabel* WrappedLabel(const QString& szText, const char* pszName, QWidget* pParent) {
    auto* pLabel = new QLabel(szText, pParent);
    pLabel->setObjectName(pszName);
    pLabel->setWordWrap(true);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return pLabel;
}

}  // namespace

TfmAbout::TfmAbout(QWidget* pOwner) : QDialog(pOwner) {
    SetUpDialogFrame(this, "fmAbout", tr("About %1").arg(kProductName), QSize(519, 372));

    imgLogo = new TImage(this);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setGeometry(DesignRect(22, 57, 470, 49));
    imgLogo->setArtwork(DrawThemedLogo);

    lblRights = new QLabel(tr(kRights), this);
    lblRights->setObjectName("lblRights");
    lblRights->move(DesignRect(49, 122, 0, 0).topLeft());
    // Only a position was set, so the label takes its size from its text.
    lblRights->adjustSize();

    lblLicence = WrappedLabel(tr(kAboutLicence), "lblLicence", this);
    lblLicence->setGeometry(DesignRect(49, 146, 417, 48));

    grpCredits = new QGroupBox(tr("Made with"), this);
    grpCredits->setObjectName("grpCredits");
    grpCredits->setGeometry(DesignRect(49, 202, 417, 104));
    // The group box is the parent, so the position below counts from its corner: 12 + 393 leaves
    // 12 of its 417 units on the right.
    lblCredits = WrappedLabel(tr(kAboutCredits), "lblCredits", grpCredits);
    lblCredits->setGeometry(12, 24, 393, 70);

    // Beside the OK button, under the credits.
    lblVersion = new QLabel(tr("Version %1").arg(kVistrelVersion), this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setGeometry(DesignRect(49, 324, 300, 29));
    lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(DesignRect(380, 324, 80, 29));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}
