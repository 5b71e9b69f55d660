#include "option.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "DialogFrame.h"
#include "Dialogs.h"
#include "Edit.h"
#include "NamedControls.h"
#include "RadioButton.h"
#include "SpinEdit.h"
#include "settings/AppSettings.h"
#include "settings/Background.h"
#include "settings/OutputOptions.h"

namespace {

constexpr char kOutputFolderTitle[] = "Choose Output Folder";

}  // namespace

TfmOption::TfmOption(QWidget* pOwner) : QDialog(pOwner) {
    // Taller than the first design by the rows of the output format, the file-size limit, the
    // encoders' effort, smooth resizing, camera information and subfolder choices.
    SetUpDialogFrame(this, "fmOption", "More Conversion Options ...", QSize(467, 398));

    suiGroupBox1 = new QGroupBox(" Conversion Output Directory ", this);
    suiGroupBox1->setObjectName("suiGroupBox1");
    suiGroupBox1->setGeometry(DesignRect(16, 44, 436, 105));
    rbtnSame = new TsuiRadioButton("Same with the source picture file", suiGroupBox1);
    rbtnSame->setObjectName("rbtnSame");
    rbtnSame->setGeometry(22, 29, 300, 19);
    rbtnOutput = new TsuiRadioButton("To directory: ", suiGroupBox1);
    rbtnOutput->setObjectName("rbtnOutput");
    rbtnOutput->setGeometry(22, 59, 84, 19);
    edtOutputDir = new TsuiEdit(suiGroupBox1);
    edtOutputDir->setObjectName("edtOutputDir");
    edtOutputDir->setGeometry(107, 61, 261, 19);
    btnBrowse = new QPushButton("...", suiGroupBox1);
    btnBrowse->setObjectName("btnBrowse");
    btnBrowse->setGeometry(379, 56, 40, 27);

    Label3 = new QLabel("Output Format:", this);
    Label3->setObjectName("Label3");
    Label3->move(DesignRect(23, 165, 0, 0).topLeft());
    Label3->adjustSize();
    cmbFormat = new QComboBox(this);
    cmbFormat->setObjectName("cmbFormat");
    cmbFormat->setGeometry(DesignRect(125, 161, 80, 22));
    for (SaveFormat format : kSaveFormats) {
        cmbFormat->addItem(SaveFormatName(format), static_cast<int>(format));
    }

    // Beside the format, whose choice decides whether copies are laid over it.
    lblBackground = new QLabel("Background:", this);
    lblBackground->setObjectName("lblBackground");
    lblBackground->move(DesignRect(240, 165, 0, 0).topLeft());
    lblBackground->adjustSize();
    btnBackground = new QPushButton(this);
    btnBackground->setObjectName("btnBackground");
    btnBackground->setGeometry(DesignRect(330, 161, 80, 22));

    Label1 = new QLabel("Conversion Quality:", this);
    Label1->setObjectName("Label1");
    Label1->move(DesignRect(23, 195, 0, 0).topLeft());
    Label1->adjustSize();
    edtQuality = new TsuiSpinEdit(this);
    edtQuality->setObjectName("edtQuality");
    edtQuality->setGeometry(DesignRect(125, 192, kSpinWidth, 19));
    edtQuality->setMinValue(kMinQuality);
    edtQuality->setMaxValue(kMaxQuality);
    Label2 = new QLabel(QualityNote(SaveFormat::Jpeg), this);
    Label2->setObjectName("Label2");
    Label2->move(DesignRect(185, 195, 0, 0).topLeft());
    Label2->adjustSize();
    // The file-size limit and progressive scans under the quality they go with.
    lblMaxSize = new QLabel("At most", this);
    lblMaxSize->setObjectName("lblMaxSize");
    lblMaxSize->move(DesignRect(23, 222, 0, 0).topLeft());
    lblMaxSize->adjustSize();
    edtMaxSize = new TsuiSpinEdit(this);
    edtMaxSize->setObjectName("edtMaxSize");
    edtMaxSize->setGeometry(DesignRect(125, 219, kSpinWidth, 19));
    edtMaxSize->setMinValue(0);
    edtMaxSize->setMaxValue(kMaxFileKBLimit);
    lblMaxSizeUnit = new QLabel("KB  (0: no limit)", this);
    lblMaxSizeUnit->setObjectName("lblMaxSizeUnit");
    lblMaxSizeUnit->move(DesignRect(185, 222, 0, 0).topLeft());
    lblMaxSizeUnit->adjustSize();
    chkProgressive = new QCheckBox("Progressive JPEG", this);
    chkProgressive->setObjectName("chkProgressive");
    chkProgressive->setGeometry(DesignRect(300, 220, 150, 19));
    lblEffort = new QLabel("Effort:", this);
    lblEffort->setObjectName("lblEffort");
    lblEffort->move(DesignRect(23, 247, 0, 0).topLeft());
    lblEffort->adjustSize();
    sldEffort = new QSlider(Qt::Horizontal, this);
    sldEffort->setObjectName("sldEffort");
    sldEffort->setGeometry(DesignRect(125, 244, 160, 22));
    sldEffort->setRange(kMinEffort, kMaxEffort);
    sldEffort->setPageStep(1);
    sldEffort->setTickPosition(QSlider::TicksBelow);
    lblEffortNote = new QLabel("(AVIF, JXL: 0 fastest, 9 smallest)", this);
    lblEffortNote->setObjectName("lblEffortNote");
    lblEffortNote->move(DesignRect(295, 247, 0, 0).topLeft());
    lblEffortNote->adjustSize();
    chkSmooth = new QCheckBox("Smooth resizing (better quality)", this);
    chkSmooth->setObjectName("chkSmooth");
    chkSmooth->setGeometry(DesignRect(23, 272, 205, 19));
    chkKeepExif = new QCheckBox("Keep camera information (date, camera, location)", this);
    chkKeepExif->setObjectName("chkKeepExif");
    chkKeepExif->setGeometry(DesignRect(23, 297, 420, 19));
    chkAddSubfolders = new QCheckBox("Include subfolders when adding a folder", this);
    chkAddSubfolders->setObjectName("chkAddSubfolders");
    chkAddSubfolders->setGeometry(DesignRect(23, 322, 420, 19));

    btnOK = new QPushButton("&OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(DesignRect(238, 354, 80, 27));
    btnOK->setDefault(true);
    btnCancel = new QPushButton("&Cancel", this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setGeometry(DesignRect(349, 354, 80, 27));

    connect(btnOK, &QPushButton::clicked, this, &TfmOption::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(rbtnSame, &TsuiRadioButton::chosen, this, &TfmOption::rbtnSameClick);
    connect(rbtnOutput, &TsuiRadioButton::chosen, this, &TfmOption::rbtnOutputClick);
    connect(btnBrowse, &QPushButton::clicked, this, &TfmOption::btnBrowseClick);
    connect(cmbFormat, &QComboBox::currentIndexChanged, this, &TfmOption::cmbFormatChange);
    connect(btnBackground, &QPushButton::clicked, this, &TfmOption::btnBackgroundClick);
}

bool TfmOption::ExchangeOptions(bool bSave) {
    if (!bSave) {
        const bool bSame = AppSettings.OutputPath[0] == '\0';
        (bSame ? rbtnSame : rbtnOutput)->setChecked(true);
        edtOutputDir->setEnabled(!bSame);
        edtOutputDir->setText(bSame ? QString() : QString::fromUtf8(AppSettings.OutputPath));
        edtQuality->setValue(AppSettings.Quality);
        chkSmooth->setChecked(AppSettings.Smooth);
        chkKeepExif->setChecked(AppSettings.KeepExif);
        chkAddSubfolders->setChecked(AppSettings.AddSubfolders);
        edtMaxSize->setValue(AppSettings.MaxFileKB);
        chkProgressive->setChecked(AppSettings.Progressive);
        sldEffort->setValue(AppSettings.EncoderEffort);
        cmbFormat->setCurrentIndex(cmbFormat->findData(static_cast<int>(AppSettings.OutputFormat)));
        cmbFormatChange();
        ShowBackground(AppSettings.Background);
        return true;
    }
    const QByteArray folder = edtOutputDir->text().toUtf8();
    const char* pszError = StoreOutputOptions(
        rbtnSame->isChecked(), folder.constData(), edtQuality->limited(edtQuality->value()),
        chkSmooth->isChecked(), chkKeepExif->isChecked(), ChosenFormat());
    if (pszError == nullptr) {
        AppSettings.AddSubfolders = chkAddSubfolders->isChecked();  // no conversion reads it
        StoreBackground(m_nBackground);
        StoreFileChoices(edtMaxSize->limited(edtMaxSize->value()), chkProgressive->isChecked());
        StoreEncoderEffort(sldEffort->value());
        return true;
    }
    AppDialogs().Message(this, pszError, "Error", MsgIcon::Error, MsgButtons::Ok);
    return false;
}

void TfmOption::btnOKClick() {
    if (ExchangeOptions(true)) accept();
}

void TfmOption::rbtnSameClick() {
    SetFolderEnabled(false);
}

void TfmOption::rbtnOutputClick() {
    SetFolderEnabled(true);
}

void TfmOption::btnBrowseClick() {
    const QString szFolder = ChooseFolderFromLast(this, kOutputFolderTitle);
    if (!szFolder.isEmpty()) edtOutputDir->setText(szFolder);
}

// The quality field is used by JPEG, WebP, AVIF and JPEG XL, the file-size limit that lowers it
// by JPEG and WebP, the effort by AVIF and JPEG XL; for the others they show as not used. Only
// JPEG has progressive scans.
void TfmOption::cmbFormatChange() {
    const SaveFormat format = ChosenFormat();
    edtQuality->setEnabled(SaveFormatUsesQuality(format));
    edtMaxSize->setEnabled(SaveFormatTakesSizeLimit(format));
    sldEffort->setEnabled(SaveFormatUsesEffort(format));
    chkProgressive->setEnabled(format == SaveFormat::Jpeg);
    Label2->setText(QualityNote(format));
    Label2->adjustSize();
}

void TfmOption::btnBackgroundClick() {
    const QColor colour =
        AppDialogs().ChooseColour(this, QColor::fromRgb(m_nBackground), "Background");
    if (colour.isValid()) ShowBackground(colour.rgb() & 0xFFFFFF);
}

void TfmOption::ShowBackground(uint32_t nRgb) {
    m_nBackground = nRgb;
    const QString szName = QString::fromStdString(BackgroundName(nRgb));
    btnBackground->setText(szName);
    // Black text on light colours, white on dark ones.
    const QColor colour = QColor::fromRgb(nRgb);
    const char* pszText = colour.lightness() < 128 ? "#FFFFFF" : "#000000";
    btnBackground->setStyleSheet(
        QString("QPushButton { background-color: %1; color: %2; }").arg(szName, pszText));
}

SaveFormat TfmOption::ChosenFormat() const {
    return static_cast<SaveFormat>(cmbFormat->currentData().toInt());
}

void TfmOption::SetFolderEnabled(bool bEnabled) {
    edtOutputDir->setEnabled(bEnabled);
    btnBrowse->setEnabled(bEnabled);
}
