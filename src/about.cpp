/*
 * Builds the whole about box in the constructor: the frame helper sets the dialog up, then each
 * widget is created, named and placed in turn. Every widget has the dialog or the group box as its
 * parent, so Qt deletes them with the dialog.
 */
#include "about.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "Artwork.h"
#include "DialogFrame.h"
#include "ImageBox.h"
#include "VistrelVersion.h"

namespace {

const char kRights[] =
    "Copyright \u00A9 2026 the makers of Vistrel Converter. All rights reserved.";
const char kNotice[] =
    "Warning: this program is protected by copyright law and international\n"
    "treaties. Unauthorised reproduction or distribution of this program, or of\n"
    "any part of it, may result in severe civil and criminal penalties, and will\n"
    "be prosecuted to the maximum extent possible under the law.";

}  // namespace

TfmAbout::TfmAbout(QWidget* pOwner) : QDialog(pOwner) {
    SetUpDialogFrame(this, "fmAbout", QString("About ") + kProductName, QSize(519, 345));

    imgLogo = new TImage(this);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setGeometry(DesignRect(22, 57, 470, 49));
    // The logo is drawn for the widget's size, so the geometry has to be set first.
    imgLogo->setPicture(DrawLogo(imgLogo->size()));

    lblRights = new QLabel(kRights, this);
    lblRights->setObjectName("lblRights");
    // Only the corner comes from the design; adjustSize then fits the label to its text.
    lblRights->move(DesignRect(117, 132, 0, 0).topLeft());
    lblRights->adjustSize();

    grpNotice = new QGroupBox(this);
    grpNotice->setObjectName("grpNotice");
    grpNotice->setGeometry(DesignRect(49, 158, 417, 120));
    lblNotice = new QLabel(kNotice, grpNotice);
    lblNotice->setObjectName("lblNotice");
    // These coordinates count from the group box, not from the dialog.
    lblNotice->setGeometry(12, 14, 395, 96);
    lblNotice->setAlignment(Qt::AlignCenter);

    // Beside the OK button, on the row the notice leaves free.
    lblVersion = new QLabel(QString("Version ") + kVistrelVersion, this);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setGeometry(DesignRect(49, 297, 300, 29));
    lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    btnOK = new QPushButton("&OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(DesignRect(380, 297, 80, 29));
    // Enter presses the default button.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}
