/*
 * Builds the dialog for the conversion options and moves its values between the controls and the
 * global AppSettings. The constructor only creates, places and connects the controls;
 * ExchangeOptions(false) has to fill them before they show the stored values, and
 * ExchangeOptions(true), run by OK, checks and stores them. Until then a change lives in the
 * controls and in m_nBackground, so Cancel leaves these options as they were. Signals keep
 * dependent controls in step: the format decides which encoder fields are enabled, and both the
 * format and the name pattern redraw the example name.
 */
#include "option.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "CoreText.h"
#include "DialogFrame.h"
#include "Dialogs.h"
#include "Edit.h"
#include "NamedControls.h"
#include "RadioButton.h"
#include "SpinEdit.h"
#include "naming/CopyName.h"
#include "settings/AppSettings.h"
#include "settings/Background.h"
#include "settings/CopyChoices.h"
#include "settings/NamingOptions.h"
#include "settings/OutputOptions.h"

namespace {

// The constant holds the untranslated text, only marked for the translation tools;
// btnBrowseClick() passes it through tr(). The context has to stay equal to the class name, or
// tr() finds no translation and shows the English text.
constexpr char kOutputFolderTitle[] = QT_TRANSLATE_NOOP("TfmOption", "Choose Output Folder");

}  // namespace

TfmOption::TfmOption(QWidget* pOwner) : QDialog(pOwner) {
    // Taller than the first design by the rows of the folder tree, name pattern, output format,
    // file-size limit, smooth resizing, camera information, location, colour, file time,
    // subfolder and existing-file choices; the tree's check box is in the output folder's group,
    // whose choice it depends on.
    SetUpDialogFrame(this, "fmOption", tr("More Conversion Options ..."), QSize(467, 555));

    suiGroupBox1 = new QGroupBox(tr(" Conversion Output Directory "), this);
    suiGroupBox1->setObjectName("suiGroupBox1");
    suiGroupBox1->setGeometry(DesignRect(16, 44, 436, 130));
    rbtnSame = new TsuiRadioButton(tr("Same with the source picture file"), suiGroupBox1);
    rbtnSame->setObjectName("rbtnSame");
    // Children of the group box are placed in its own coordinates, so their rectangles do not go
    // through DesignRect(); the box itself has already been moved up by the title bar's height.
    rbtnSame->setGeometry(22, 29, 300, 19);
    rbtnOutput = new TsuiRadioButton(tr("To directory: "), suiGroupBox1);
    rbtnOutput->setObjectName("rbtnOutput");
    rbtnOutput->setGeometry(22, 59, 84, 19);
    edtOutputDir = new TsuiEdit(suiGroupBox1);
    edtOutputDir->setObjectName("edtOutputDir");
    edtOutputDir->setGeometry(107, 61, 261, 19);
    btnBrowse = new QPushButton("...", suiGroupBox1);
    btnBrowse->setObjectName("btnBrowse");
    btnBrowse->setGeometry(379, 56, 40, 27);
    chkKeepTree = new QCheckBox(tr("Keep the folder tree under the output folder"), suiGroupBox1);
    chkKeepTree->setObjectName("chkKeepTree");
    chkKeepTree->setGeometry(40, 93, 380, 19);

    lblNamePattern = new QLabel(tr("Name pattern:"), this);
    lblNamePattern->setObjectName("lblNamePattern");
    // Only the corner comes from the design. adjustSize() takes the size from the caption, so a
    // longer translation is not cut at a fixed width.
    lblNamePattern->move(DesignRect(23, 188, 0, 0).topLeft());
    lblNamePattern->adjustSize();
    edtNamePattern = new TsuiEdit(this);
    edtNamePattern->setObjectName("edtNamePattern");
    edtNamePattern->setGeometry(DesignRect(125, 185, 270, 21));
    btnTokens = new QToolButton(this);
    btnTokens->setObjectName("btnTokens");
    btnTokens->setText("{ }");
    btnTokens->setToolTip(tr("Put a token in the name pattern"));
    btnTokens->setGeometry(DesignRect(402, 184, 40, 23));
    btnTokens->setPopupMode(QToolButton::InstantPopup);
    auto* pTokens = new QMenu(btnTokens);
    for (const char* pszToken : kPatternTokens) {
        // The action holds the pointer, not a copy of the text, so the tokens must outlive the
        // dialog. insert() replaces any selected text and emits textChanged, which redraws the
        // example; setFocus() lets typing go on right after the token.
        pTokens->addAction(pszToken, this, [this, pszToken] {
            edtNamePattern->insert(pszToken);
            edtNamePattern->setFocus();
        });
    }
    btnTokens->setMenu(pTokens);
    lblNameExample = new QLabel(this);
    lblNameExample->setObjectName("lblNameExample");
    lblNameExample->setGeometry(DesignRect(125, 210, 320, 19));

    Label3 = new QLabel(tr("Output Format:"), this);
    Label3->setObjectName("Label3");
    Label3->move(DesignRect(23, 240, 0, 0).topLeft());
    Label3->adjustSize();
    cmbFormat = new QComboBox(this);
    cmbFormat->setObjectName("cmbFormat");
    cmbFormat->setGeometry(DesignRect(125, 236, 80, 22));
    for (SaveFormat format : kSaveFormats) {
        // The format's value travels with the item as its data, which ChosenFormat() and
        // findData() read, so the order of the list is free. The colour and file time lists work
        // in the same way.
        cmbFormat->addItem(SaveFormatName(format), static_cast<int>(format));
    }

    // Beside the format, whose choice decides whether copies are laid over it.
    lblBackground = new QLabel(tr("Background:"), this);
    lblBackground->setObjectName("lblBackground");
    lblBackground->move(DesignRect(240, 240, 0, 0).topLeft());
    lblBackground->adjustSize();
    btnBackground = new QPushButton(this);
    btnBackground->setObjectName("btnBackground");
    btnBackground->setGeometry(DesignRect(330, 236, 80, 22));

    Label1 = new QLabel(tr("Conversion Quality:"), this);
    Label1->setObjectName("Label1");
    Label1->move(DesignRect(23, 270, 0, 0).topLeft());
    Label1->adjustSize();
    edtQuality = new TsuiSpinEdit(this);
    edtQuality->setObjectName("edtQuality");
    edtQuality->setGeometry(DesignRect(125, 267, kSpinWidth, 19));
    edtQuality->setMinValue(kMinQuality);
    edtQuality->setMaxValue(kMaxQuality);
    Label2 = new QLabel(CoreText(QualityNote(SaveFormat::Jpeg)), this);
    Label2->setObjectName("Label2");
    Label2->move(DesignRect(185, 270, 0, 0).topLeft());
    Label2->adjustSize();
    // The file-size limit and progressive scans under the quality they go with.
    lblMaxSize = new QLabel(tr("At most"), this);
    lblMaxSize->setObjectName("lblMaxSize");
    lblMaxSize->move(DesignRect(23, 297, 0, 0).topLeft());
    lblMaxSize->adjustSize();
    edtMaxSize = new TsuiSpinEdit(this);
    edtMaxSize->setObjectName("edtMaxSize");
    edtMaxSize->setGeometry(DesignRect(125, 294, kSpinWidth, 19));
    edtMaxSize->setMinValue(0);
    edtMaxSize->setMaxValue(kMaxFileKBLimit);
    lblMaxSizeUnit = new QLabel(tr("KB  (0: no limit)"), this);
    lblMaxSizeUnit->setObjectName("lblMaxSizeUnit");
    lblMaxSizeUnit->move(DesignRect(185, 297, 0, 0).topLeft());
    lblMaxSizeUnit->adjustSize();
    chkProgressive = new QCheckBox(tr("Progressive JPEG"), this);
    chkProgressive->setObjectName("chkProgressive");
    chkProgressive->setGeometry(DesignRect(300, 295, 150, 19));
    chkSmooth = new QCheckBox(tr("Smooth resizing (better quality)"), this);
    chkSmooth->setObjectName("chkSmooth");
    chkSmooth->setGeometry(DesignRect(23, 322, 205, 19));
    // On the smooth row, the only one with room: the effort matters to AVIF and JPEG XL alone.
    lblEffort = new QLabel(tr("Effort:"), this);
    lblEffort->setObjectName("lblEffort");
    lblEffort->move(DesignRect(250, 325, 0, 0).topLeft());
    lblEffort->adjustSize();
    sldEffort = new QSlider(Qt::Horizontal, this);
    sldEffort->setObjectName("sldEffort");
    sldEffort->setGeometry(DesignRect(300, 319, 140, 22));
    sldEffort->setRange(kMinEffort, kMaxEffort);
    // The default page step of 10 would cross the whole scale of 0 to 9 with one click beside the
    // handle.
    sldEffort->setPageStep(1);
    sldEffort->setTickPosition(QSlider::TicksBelow);
    sldEffort->setToolTip(tr("AVIF and JPEG XL: 0 fastest, 9 smallest files"));
    lblEffort->setToolTip(sldEffort->toolTip());
    chkKeepExif = new QCheckBox(tr("Keep camera information (date, camera, location)"), this);
    chkKeepExif->setObjectName("chkKeepExif");
    chkKeepExif->setGeometry(DesignRect(23, 347, 420, 19));
    // Indented under the camera information, of which it is a part.
    chkKeepLocation = new QCheckBox(tr("Keep location (GPS)"), this);
    chkKeepLocation->setObjectName("chkKeepLocation");
    chkKeepLocation->setGeometry(DesignRect(43, 372, 180, 19));
    lblColours = new QLabel(tr("Colours:"), this);
    lblColours->setObjectName("lblColours");
    lblColours->move(DesignRect(23, 400, 0, 0).topLeft());
    lblColours->adjustSize();
    cmbColours = new QComboBox(this);
    cmbColours->setObjectName("cmbColours");
    cmbColours->setGeometry(DesignRect(125, 396, 240, 22));
    for (ColourChoice choice : kColourChoices)
        cmbColours->addItem(CoreText(ColourCaption(choice)), static_cast<int>(choice));
    lblFileTime = new QLabel(tr("Copies' file time:"), this);
    lblFileTime->setObjectName("lblFileTime");
    lblFileTime->move(DesignRect(23, 427, 0, 0).topLeft());
    lblFileTime->adjustSize();
    cmbFileTime = new QComboBox(this);
    cmbFileTime->setObjectName("cmbFileTime");
    cmbFileTime->setGeometry(DesignRect(125, 423, 240, 22));
    for (FileTimeChoice choice : kFileTimeChoices)
        cmbFileTime->addItem(CoreText(FileTimeCaption(choice)), static_cast<int>(choice));
    chkAddSubfolders = new QCheckBox(tr("Include subfolders when adding a folder"), this);
    chkAddSubfolders->setObjectName("chkAddSubfolders");
    chkAddSubfolders->setGeometry(DesignRect(23, 449, 420, 19));

    lblExisting = new QLabel(tr("If a copy's name is taken:"), this);
    lblExisting->setObjectName("lblExisting");
    lblExisting->move(DesignRect(23, 480, 0, 0).topLeft());
    lblExisting->adjustSize();
    cmbExisting = new QComboBox(this);
    cmbExisting->setObjectName("cmbExisting");
    cmbExisting->setGeometry(DesignRect(190, 476, 250, 22));
    // These items carry no data: the position in the list is the stored value, so the captions
    // must keep the order of the ExistingFiles values.
    for (const char* pszCaption : kExistingFilesCaptions)
        cmbExisting->addItem(CoreText(pszCaption));

    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName("btnOK");
    btnOK->setGeometry(DesignRect(238, 511, 80, 27));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setGeometry(DesignRect(349, 511, 80, 27));

    // OK does not go straight to accept(), since a failed check has to leave the dialog open for a
    // correction.
    connect(btnOK, &QPushButton::clicked, this, &TfmOption::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(rbtnSame, &TsuiRadioButton::chosen, this, &TfmOption::rbtnSameClick);
    connect(rbtnOutput, &TsuiRadioButton::chosen, this, &TfmOption::rbtnOutputClick);
    connect(btnBrowse, &QPushButton::clicked, this, &TfmOption::btnBrowseClick);
    // Connected after the list is filled: the first addItem() on an empty box already emits
    // currentIndexChanged, and cmbFormatChange() would then use fields whose pointers are not set
    // yet.
    connect(cmbFormat, &QComboBox::currentIndexChanged, this, &TfmOption::cmbFormatChange);
    connect(btnBackground, &QPushButton::clicked, this, &TfmOption::btnBackgroundClick);
    connect(edtNamePattern, &QLineEdit::textChanged, this, &TfmOption::ShowNameExample);
    connect(chkKeepExif, &QCheckBox::toggled, this, &TfmOption::chkKeepExifClick);
}

// Saving passes two checks in turn, the name pattern and then StoreOutputOptions(). The remaining
// stores run only when both succeed, so a refused dialog does not leave half of its choices
// behind.
bool TfmOption::ExchangeOptions(bool bSave) {
    if (!bSave) {
        // An empty OutputPath is the stored form of "same folder as the source", so there is no
        // separate flag that has to agree with it.
        const bool bSame = AppSettings.OutputPath[0] == '\0';
        (bSame ? rbtnSame : rbtnOutput)->setChecked(true);
        edtOutputDir->setEnabled(!bSame);
        edtOutputDir->setText(bSame ? QString() : QString::fromUtf8(AppSettings.OutputPath));
        edtQuality->setValue(AppSettings.Quality);
        chkSmooth->setChecked(AppSettings.Smooth);
        chkKeepExif->setChecked(AppSettings.KeepExif);
        chkKeepLocation->setChecked(AppSettings.KeepLocation);
        // toggled is emitted only on a change. A box that was unchecked and stays so would leave
        // the location box enabled without this direct call.
        chkKeepExifClick();
        // findData() gives -1 for a value that is not in the list, which leaves the box without a
        // choice; on saving, its empty data then reads as 0.
        cmbColours->setCurrentIndex(cmbColours->findData(AppSettings.ColourOutput));
        cmbFileTime->setCurrentIndex(cmbFileTime->findData(AppSettings.CopyFileTime));
        chkAddSubfolders->setChecked(AppSettings.AddSubfolders);
        edtMaxSize->setValue(AppSettings.MaxFileKB);
        chkProgressive->setChecked(AppSettings.Progressive);
        cmbExisting->setCurrentIndex(AppSettings.ExistingFiles);
        chkKeepTree->setChecked(AppSettings.KeepFolderTree);
        chkKeepTree->setEnabled(!bSame);
        edtNamePattern->setText(QString::fromUtf8(AppSettings.NameTemplate));
        // textChanged stays silent when the text does not change, as with an empty pattern in a
        // new dialog, so the example is drawn here as well.
        ShowNameExample();
        sldEffort->setValue(AppSettings.EncoderEffort);
        cmbFormat->setCurrentIndex(cmbFormat->findData(static_cast<int>(AppSettings.OutputFormat)));
        // Called directly because setCurrentIndex() emits nothing when the stored format is
        // already the current one, such as the first item after construction. It also redraws the
        // example, which up to here used the format shown before.
        cmbFormatChange();
        ShowBackground(AppSettings.Background);
        return true;
    }
    const QByteArray pattern = edtNamePattern->text().toUtf8();
    // The pattern comes first because StoreOutputOptions() below changes the settings as soon as
    // it succeeds. An empty string means that there is no problem.
    if (const std::string problem = NamePatternProblem(pattern.toStdString()); !problem.empty()) {
        AppDialogs().Message(this, QString::fromStdString(problem), tr("Error"), MsgIcon::Error,
                             MsgButtons::Ok);
        return false;
    }
    const QByteArray folder = edtOutputDir->text().toUtf8();
    // Null means the options were stored; otherwise the result is the untranslated message shown
    // at the end. The folder text is passed even when the source folder is chosen, together with
    // the state of that button.
    const char* pszError = StoreOutputOptions(
        rbtnSame->isChecked(), folder.constData(), edtQuality->limited(edtQuality->value()),
        chkSmooth->isChecked(), chkKeepExif->isChecked(), ChosenFormat());
    if (pszError == nullptr) {
        AppSettings.AddSubfolders = chkAddSubfolders->isChecked();  // no conversion reads it
        // The colour is taken from the member, as the button holds it only as a caption and a
        // style.
        StoreBackground(m_nBackground);
        // Fields greyed out for the chosen format are passed on too. With AVIF chosen the size
        // limit is disabled, yet its number is handed over as it stands.
        StoreFileChoices(edtMaxSize->limited(edtMaxSize->value()), chkProgressive->isChecked());
        StoreExistingFiles(ToExistingFilesMode(cmbExisting->currentIndex()));
        StoreKeepFolderTree(chkKeepTree->isChecked());
        StoreNameTemplate(pattern.toStdString());
        // The braced values are matched by position: location, file time, colour.
        StoreCopyChoices({chkKeepLocation->isChecked(),
                          ToFileTimeChoice(cmbFileTime->currentData().toInt()),
                          ToColourChoice(cmbColours->currentData().toInt())});
        // A slider cannot leave its range, so its value is not passed through limited() like those
        // of the number fields.
        StoreEncoderEffort(sldEffort->value());
        return true;
    }
    AppDialogs().Message(this, CoreText(pszError), tr("Error"), MsgIcon::Error, MsgButtons::Ok);
    return false;
}

void TfmOption::btnOKClick() {
    if (ExchangeOptions(true)) accept();
}

// Only the enabled state changes. A folder typed before stays in the field and is there again when
// the output folder is chosen once more.
void TfmOption::rbtnSameClick() {
    SetFolderEnabled(false);
}

void TfmOption::rbtnOutputClick() {
    SetFolderEnabled(true);
}

void TfmOption::btnBrowseClick() {
    const QString szFolder = ChooseFolderFromLast(this, tr(kOutputFolderTitle));
    // An empty result means the dialog was cancelled; the folder already in the field is then
    // kept.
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
    Label2->setText(CoreText(QualityNote(format)));
    // The notes differ in length, so the label is sized again for each one; a longer note would
    // otherwise be cut off.
    Label2->adjustSize();
    ShowNameExample();
}

// The example follows the pattern and the format as they are typed and chosen.
void TfmOption::ShowNameExample() {
    // The format is replaced in a local copy, so trying formats does not touch the stored one.
    // Apart from the pattern and the format, unsaved choices do not reach the example.
    ConvertSettings settings = SnapshotConvertSettings();
    settings.OutputFormat = ChosenFormat();
    lblNameExample->setText(QString::fromStdString(
        NameExample(edtNamePattern->text().toUtf8().toStdString(), settings)));
}

void TfmOption::btnBackgroundClick() {
    const QColor colour =
        AppDialogs().ChooseColour(this, QColor::fromRgb(m_nBackground), tr("Background"));
    // A cancelled dialog gives an invalid colour, and the old one stays. rgb() sets the top byte
    // to the alpha, so 0xFF336699 is masked to 0x336699, the form that m_nBackground keeps.
    if (colour.isValid()) ShowBackground(colour.rgb() & 0xFFFFFF);
}

void TfmOption::chkKeepExifClick() {
    // The check mark itself stays, so turning camera information off and on again brings back the
    // earlier location choice.
    chkKeepLocation->setEnabled(chkKeepExif->isChecked());
}

void TfmOption::ShowBackground(uint32_t nRgb) {
    // The member and the button change together here, so the colour that OK stores is the one on
    // show.
    m_nBackground = nRgb;
    const QString szName = QString::fromStdString(BackgroundName(nRgb));
    btnBackground->setText(szName);
    // Black text on light colours, white on dark ones.
    const QColor colour = QColor::fromRgb(nRgb);
    // Lightness is the mean of the largest and smallest channel: 0x336699 gives (153 + 51) / 2 =
    // 102 and white text, 0xCCCCCC gives 204 and black text.
    const char* pszText = colour.lightness() < 128 ? "#FFFFFF" : "#000000";
    // The name serves as the caption and as the colour in the style sheet, so BackgroundName() has
    // to return a form that style sheets accept.
    btnBackground->setStyleSheet(
        QString("QPushButton { background-color: %1; color: %2; }").arg(szName, pszText));
}

SaveFormat TfmOption::ChosenFormat() const {
    // With no item chosen the data is an invalid variant and toInt() gives 0, so the result is the
    // format with the value 0.
    return static_cast<SaveFormat>(cmbFormat->currentData().toInt());
}

// Switches together the controls that matter only with an output folder; the handlers of both
// radio buttons come here.
void TfmOption::SetFolderEnabled(bool bEnabled) {
    edtOutputDir->setEnabled(bEnabled);
    btnBrowse->setEnabled(bEnabled);
    chkKeepTree->setEnabled(bEnabled);
}
