// The "Convert Multiple Pictures" page's presets: the row "Preset:" with its list, "Save As..."
// and "Delete". Choosing a preset sets the page and the options; a page changed since shows the
// preset's name with " (changed)".
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "BatchPage.h"
#include "CoreText.h"
#include "Dialogs.h"
#include "NamedControls.h"

namespace {

// A preset's name and its mark: "Web ... (changed)".
constexpr char kChanged[] = QT_TRANSLATE_NOOP("BatchPage", "%1 (changed)");
constexpr char kSaveTitle[] = QT_TRANSLATE_NOOP("BatchPage", "Save Preset");
constexpr char kDeleteQuestion[] = QT_TRANSLATE_NOOP("BatchPage", "Delete the preset \"%1\"?");

// The row's places from the page's right edge: at the narrowest window it starts right of
// "Remove Selected" and ends over the options' column.
constexpr int kLabelFromRight = 404;
constexpr int kComboFromRight = 359;
constexpr int kComboWidth = 155;
constexpr int kSaveFromRight = 199;
constexpr int kDeleteFromRight = 119;
constexpr int kRowTop = 11;

// A built-in preset's name in the user's language; the name it is found by stays English.
QString ShownPresetName(const Preset& preset) {
    return preset.bBuiltIn ? CoreText(preset.name.c_str()) : QString::fromStdString(preset.name);
}

}  // namespace

void BatchPage::BuildPresetRow() {
    lblPreset = Named(new QLabel(tr("Preset:"), this), "lblPreset");
    cmbPreset = Named(new QComboBox(this), "cmbPreset");
    cmbPreset->setPlaceholderText(tr("(none)"));
    btnSavePreset = Named(new QPushButton(tr("Save As..."), this), "btnSavePreset");
    btnDeletePreset = Named(new QPushButton(tr("Delete"), this), "btnDeletePreset");
    LayPresetRow();
    connect(cmbPreset, &QComboBox::activated, this, &BatchPage::cmbPresetChoose);
    connect(btnSavePreset, &QPushButton::clicked, this, &BatchPage::btnSavePresetClick);
    connect(btnDeletePreset, &QPushButton::clicked, this, &BatchPage::btnDeletePresetClick);
}

void BatchPage::LayPresetRow() {
    const int nWidth = width();
    lblPreset->setGeometry(nWidth - kLabelFromRight, kRowTop + 4, 45, 19);
    cmbPreset->setGeometry(nWidth - kComboFromRight, kRowTop, kComboWidth, 25);
    btnSavePreset->setGeometry(nWidth - kSaveFromRight, kRowTop - 1, 75, 27);
    btnDeletePreset->setGeometry(nWidth - kDeleteFromRight, kRowTop - 1, 65, 27);
}

void BatchPage::FillPresets() {
    cmbPreset->clear();
    if (!m_pPresets) return;
    for (const Preset& preset : m_pPresets->List())
        cmbPreset->addItem(ShownPresetName(preset), QString::fromStdString(preset.name));
    const int nChosen = cmbPreset->findData(QString::fromStdString(m_presetName));
    if (nChosen < 0) m_presetName.clear();
    cmbPreset->setCurrentIndex(nChosen);
    ShowPresetChanged();
}

void BatchPage::cmbPresetChoose(int nIndex) {
    if (!m_pPresets || nIndex < 0) return;
    m_presetName = cmbPreset->itemData(nIndex).toString().toStdString();
    const std::optional<Preset> preset = m_pPresets->Find(m_presetName);
    if (preset) {
        const auto lock = LockAppSettings();
        ApplyPreset(*preset, AppSettings);
    }
    ExchangeMoreOptions(false);
    SettingsChanged();
}

// The settings as the page shows them are what is saved.
void BatchPage::btnSavePresetClick() {
    if (!m_pPresets) return;
    const QString szName = AppDialogs().AskText(window(), tr(kSaveTitle), tr("Preset name:"),
                                                QString::fromStdString(m_presetName));
    if (szName.isEmpty()) return;
    const std::string problem =
        m_pPresets->Save(szName.toStdString(), PresetValuesOf(NamingSettings()));
    if (!problem.empty()) {
        AppDialogs().Message(window(), QString::fromStdString(problem), tr("Error"), MsgIcon::Error,
                             MsgButtons::Ok);
        return;
    }
    m_presetName = szName.toStdString();
    FillPresets();
}

void BatchPage::btnDeletePresetClick() {
    if (!m_pPresets || m_presetName.empty()) return;
    const QString szName = QString::fromStdString(m_presetName);
    if (AppDialogs().Message(window(), tr(kDeleteQuestion).arg(szName), tr("Confirm"),
                             MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
        return;
    }
    const std::string problem = m_pPresets->Remove(m_presetName);
    if (!problem.empty()) {
        AppDialogs().Message(window(), QString::fromStdString(problem), tr("Error"), MsgIcon::Error,
                             MsgButtons::Ok);
        return;
    }
    m_presetName.clear();
    FillPresets();
}

void BatchPage::SettingsChanged() {
    UpdateNewNames();
    ShowPresetChanged();
}

// A built-in preset cannot be deleted: its button is off while one is chosen.
void BatchPage::ShowPresetChanged() {
    const int nChosen = cmbPreset->currentIndex();
    const std::optional<Preset> preset =
        m_pPresets && !m_presetName.empty() ? m_pPresets->Find(m_presetName) : std::nullopt;
    btnDeletePreset->setEnabled(preset && !preset->bBuiltIn);
    if (!preset || nChosen < 0) return;
    const bool bChanged = !PresetMatches(*preset, NamingSettings());
    const QString szName = ShownPresetName(*preset);
    cmbPreset->setItemText(nChosen, bChanged ? tr(kChanged).arg(szName) : szName);
}
