// The options dialog: the output folder, the output format, its quality and the resizing shared
// by both pages, and whether adding a folder enters its subfolders.
#pragma once

#include <QDialog>
#include <cstdint>

#include "convert/SaveFormat.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QSlider;
class TsuiEdit;
class TsuiRadioButton;
class TsuiSpinEdit;

class TfmOption : public QDialog {
    Q_OBJECT
public:
    explicit TfmOption(QWidget* pOwner);

    // false: fills the controls from AppSettings, returns true. true: checks the controls and
    // stores them, returns false (storing nothing, after a message) for an invalid folder.
    bool ExchangeOptions(bool bSave);

    void btnOKClick();
    void rbtnSameClick();
    void rbtnOutputClick();
    void btnBrowseClick();
    void cmbFormatChange();
    // Asks for the background colour of copies without alpha.
    void btnBackgroundClick();
    void chkKeepExifClick();

    QGroupBox* suiGroupBox1;
    TsuiRadioButton* rbtnSame;
    TsuiRadioButton* rbtnOutput;
    TsuiEdit* edtOutputDir;
    QPushButton* btnBrowse;
    QLabel* lblNamePattern;
    TsuiEdit* edtNamePattern;  // NameTemplate; empty keeps the append text's rule
    QToolButton* btnTokens;    // a menu of the tokens, each put in at the cursor
    QLabel* lblNameExample;    // the pattern's name for an example photo, or its problem
    QLabel* Label3;
    QComboBox* cmbFormat;
    QLabel* Label1;
    TsuiSpinEdit* edtQuality;
    QLabel* Label2;
    QLabel* lblMaxSize;
    TsuiSpinEdit* edtMaxSize;  // MaxFileKB: copies take at most this many KB; 0 for no limit
    QLabel* lblMaxSizeUnit;
    QCheckBox* chkProgressive;
    QLabel* lblEffort;
    QSlider* sldEffort;  // EncoderEffort of AVIF and JPEG XL copies
    QCheckBox* chkSmooth;
    QCheckBox* chkKeepExif;
    QCheckBox* chkKeepLocation;  // KeepLocation: usable only while chkKeepExif is checked
    QLabel* lblColours;
    QComboBox* cmbColours;  // ColourOutput, by its ColourChoice values
    QLabel* lblFileTime;
    QComboBox* cmbFileTime;       // CopyFileTime, by its FileTimeChoice values
    QCheckBox* chkAddSubfolders;  // AddSubfolders: a folder added gives its subfolders' pictures
    QCheckBox* chkKeepTree;       // KeepFolderTree; used only with an output folder
    QLabel* lblExisting;
    QComboBox* cmbExisting;  // ExistingFiles, in the order of its values
    QLabel* lblBackground;
    QPushButton* btnBackground;  // shows the colour; stored with OK
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void SetFolderEnabled(bool bEnabled);
    void ShowNameExample();
    SaveFormat ChosenFormat() const;
    void ShowBackground(uint32_t nRgb);

    uint32_t m_nBackground = 0;  // the colour the button shows, 0xRRGGBB
};
