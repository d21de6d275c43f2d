// The options dialog's page "Programm": folders, gamma (hidden), language,
// OpenCL (hidden), tool tips, project compression (hidden), undo points and the
// preview size (hidden). Every control gets its first value before its signal is
// connected, so building calls no slot.
#include "options/hdroptionswindow.h"
#include "options/optionspagekit.h"

#include "app/options.h"
#include "app/platform.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <cmath>

using namespace OptionsPageKit;

namespace {

// The position links each name to the entry with the same index in COptions::Locales(), so both
// lists must keep the same order. The context is spelled out because the array stands outside the
// class, while tr looks the names up under HDROptionsWindow.
const char* const kLocaleNames[] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "Deutsch"),
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "English GB"),
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "English US"),
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "French"),
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "Italian"),
                                    QT_TRANSLATE_NOOP("HDROptionsWindow", "Espanol")};

} // namespace

// Adds the groups in the order in which they appear on the page; the last three are left to
// BuildProjectGroups. Hidden groups are built in full, so their member pointers are valid and
// their values can be read and set like those of visible controls. inner always names the layout
// of the group opened last.
void HDROptionsWindow::BuildProgramPage()
{
    QWidget* page = m_pPropertiesProgram = Page(this, "properties_program");
    QVBoxLayout* inner = nullptr;

    // 1 "Standardpfade": five folder rows; the series row exists but is hidden.
    QGroupBox* paths = Group(tr("Standardpfade"), page, &inner);
    static const char* const captions[] = {QT_TR_NOOP("Projekte"), QT_TR_NOOP("Belichtungsreihen"),
                                           QT_TR_NOOP("Einzelbilder"), QT_TR_NOOP("Ergebnisbilder"),
                                           QT_TR_NOOP("Voreinstellungen")};
    static const char* const tips[] = {"PATH_PROJECTS", "PATH_SERIES", "PATH_SINGLE", "PATH_RESULTS", nullptr};
    // Caption, tool tip, label, field and button share the index i. Both tables have five entries,
    // so ePATH_COUNT must not be larger than five.
    for (int i = 0; i < ePATH_COUNT; ++i) {
        auto* row = new QHBoxLayout();
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        inner->addLayout(row);
        m_pPathLabel[i] = FixedLabel(tr(captions[i]), 194, paths);
        m_pPathLineEdit[i] = new GUI::QLineEditExt(paths);
        m_pPathLineEdit[i]->setFixedSize(400, 24);
        m_pPathLineEdit[i]->setContextMenuPolicy(Qt::NoContextMenu);
        // The presets folder has a null entry in the table and gets no tool tip on its field.
        if (tips[i])
            m_pPathLineEdit[i]->setToolTip(ToolTip(tips[i]));
        m_pPathButton[i] = new QPushButton(QStringLiteral("..."), paths);
        m_pPathButton[i]->setFlat(true);
        m_pPathButton[i]->setFixedSize(64, 24);
        m_pPathButton[i]->setToolTip(ToolTip("Pfad auswählen"));
        row->addWidget(m_pPathLabel[i]);
        row->addWidget(m_pPathLineEdit[i]);
        row->addWidget(m_pPathButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
        // The field is still empty and is connected here, so every later setText with a different
        // text is reported to anythingChanged.
        connect(m_pPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pPathButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
    }
    // inner still names the layout of the folder group, as no other group has been opened yet.
    inner->setSpacing(6);
    // Hiding the three widgets is enough to close the gap: a layout skips a line whose widgets are
    // all hidden. The row keeps its index, so the folders after it don't move up in the arrays.
    for (QWidget* w : {static_cast<QWidget*>(m_pPathLabel[ePATH_SERIES]),
                       static_cast<QWidget*>(m_pPathLineEdit[ePATH_SERIES]),
                       static_cast<QWidget*>(m_pPathButton[ePATH_SERIES])})
        w->setVisible(false);

    // 2 "Gamma Optionen", hidden.
    m_pGammaGroupBox = Group(tr("Gamma Optionen"), page, &inner);
    QHBoxLayout* row = Row(inner);
    row->addWidget(FixedLabel(tr("HDR Gamma-Wert"), 157, m_pGammaGroupBox));
    // Range 0.1 to 9.9 in steps of 0.1 with one decimal.
    m_pGammaSpinBox = SpinBox(m_pGammaGroupBox, 0.1, 9.9, 0.1, 1, QSize(50, 24));
    m_pGammaSpinBox->setToolTip(ToolTip("Tooltip HDR Gamma Wert"));
    row->addWidget(m_pGammaSpinBox);
    row->addSpacing(107);
    row->addWidget(new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt."), m_pGammaGroupBox));
    m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), m_pGammaGroupBox);
    m_pGammaViewCheckBox->setToolTip(ToolTip("Tooltip HDR Gamma View"));
    // Hidden on its own in addition to the group. Showing the group again would therefore still
    // leave this checkbox out of sight.
    m_pGammaViewCheckBox->setVisible(false);
    row->addWidget(m_pGammaViewCheckBox);
    // Joined after the range is set, since a spin box starts at 0 and is lifted to the minimum of
    // 0.1, which emits valueChanged.
    connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    m_pGammaGroupBox->setVisible(false);

    // 3 "Sprache": only the languages whose translation exists; English GB at least.
    QGroupBox* language = Group(tr("Sprache"), page, &inner);
    row = Row(inner);
    m_pLanguageLabel = FixedLabel(tr("Anzeigesprache"), 160, language);
    m_pLanguageComboBox = new GUI::CComboBox(language);
    m_pLanguageComboBox->setFixedWidth(150);
    const QStringList& locales = COptions::Locales();
    COptions* options = COptions::getInstance();
    // Stops at the shorter of the two lists, so a seventh locale would not read past the six
    // names.
    for (int i = 0; i < locales.size() && i < 6; ++i) {
        // The locale is stored as item data because skipped languages shift the positions. If only
        // the second and third locale are available, they stand at index 0 and 1, although their
        // names come from index 1 and 2.
        if (options->IsLocaleAvailable(locales[i]))
            m_pLanguageComboBox->addItem(tr(kLocaleNames[i]), locales[i]);
    }
    // Keeps the list from being empty, so there is a current entry with a locale to read.
    if (m_pLanguageComboBox->count() == 0)
        m_pLanguageComboBox->addItem(tr("English GB"), QStringLiteral("en_GB"));
    m_pRestartLabel = new QLabel(tr("Erfordert einen Neustart des Programms."), language);
    row->addWidget(m_pLanguageLabel);
    row->addWidget(m_pLanguageComboBox);
    row->addSpacing(10);
    row->addWidget(m_pRestartLabel);
    // Runs between filling the list and joining the signal: it finds the entries in place, and a
    // change of the selection isn't reported as the user's.
    FromLocale();
    connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);

    // 4 "GPU Beschleunigung", hidden; usable only without a forced calculation mode.
    m_pOpenCLGroupBox = Group(tr("GPU Beschleunigung"), page, &inner);
    m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), m_pOpenCLGroupBox);
    m_pOpenCLCheckBox->setToolTip(ToolTip("OpenCL aktivieren/deaktivieren"));
    // Any forced mode other than 0 disables the checkbox, and the title then says so: "GPU
    // Beschleunigung (OpenCL nicht verfügbar)".
    m_pOpenCLCheckBox->setEnabled(MP_UI_GetCalcForceMode() == 0);
    if (!m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLGroupBox->setTitle(m_pOpenCLGroupBox->title() + " (" + tr("OpenCL nicht verfügbar") + ")");
    Row(inner)->addWidget(m_pOpenCLCheckBox);
    connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    m_pOpenCLGroupBox->setVisible(false);

    // 5 "Groupbox ToolTips".
    QGroupBox* tooltips = Group(tr("Groupbox ToolTips"), page, &inner);
    m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), tooltips);
    // On from the start, and set before the connection so that the change from off to on isn't
    // reported.
    m_pToolTipsCheckBox->setChecked(true);
    m_pToolTipsCheckBox->setToolTip(ToolTip("ToolTips aktivieren/deaktivieren"));
    Row(inner)->addWidget(m_pToolTipsCheckBox);
    connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);

    // Must come last, because the groups are added to the page in the order of the calls.
    BuildProjectGroups(page);
}

// Groups 6 to 8 of the program page: project compression, undo, preview size.
void HDROptionsWindow::BuildProjectGroups(QWidget* page)
{
    QVBoxLayout* inner = nullptr;
    // 6 "Projekte", hidden: the project compression level.
    m_pCompressionGroupBox = Group(tr("Projekte"), page, &inner);
    QHBoxLayout* row = Row(inner);
    row->addWidget(FixedLabel(tr("Kompression"), 157, m_pCompressionGroupBox));
    m_pCompressionSlider = new HDRSlider(m_pCompressionGroupBox, tr("Stufe"), tr("aus"), tr("hoch"), " ", 0, 5, 1, 1,
                                         true, "stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", false);
    m_pCompressionSlider->setFixedWidth(220);
    // The centre has to be set before the slider is moved to it. With levels from 0 to 5 it starts
    // at 2, and as the signal is joined further down, CompressionLevelChanged isn't called for
    // this.
    m_pCompressionSlider->SetCenterValueInt(2);
    m_pCompressionSlider->SetToCenterValue();
    m_pCompressionSlider->setToolTip(ToolTip("Tooltip Projektkompression"));
    row->addWidget(m_pCompressionSlider);
    row->addSpacing(107);
    connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
    m_pCompressionGroupBox->setVisible(false);

    // 7 "Undo": saving undo points in projects, their limit and the space to keep free.
    QGroupBox* undo = Group(tr("Undo"), page, &inner);
    row = Row(inner);
    row->addWidget(FixedLabel(tr("Undo-Speicherung"), 157, undo));
    m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"), undo);
    m_pUndoSaveCheckBox->setChecked(true);
    m_pUndoSaveCheckBox->setToolTip(ToolTip("Tooltip Undo in Projekten speichern"));
    row->addWidget(m_pUndoSaveCheckBox);
    row->addSpacing(107);
    row = Row(inner);
    // An empty label as wide as the caption above (157), so that the second line begins below the
    // checkbox and not at the left edge.
    row->addWidget(FixedLabel(QString(), 157, undo));
    row->addWidget(FixedLabel(tr("maximale Undo-Stufen"), 152, undo));
    m_pUndoMaxAmount = new GUI::CComboBox(undo);
    m_pUndoMaxAmount->setFixedWidth(115);
    // Only the last entry is marked for translation. The numbers pass through tr as well, which
    // returns a text unchanged when it has no translation.
    for (const char* entry : {"1", "5", "10", "20", "50", QT_TR_NOOP("beliebig")})
        m_pUndoMaxAmount->addItem(tr(entry));
    m_pUndoMaxAmount->setToolTip(ToolTip("tooltip m_pUndoMaxAmount"));
    row->addWidget(m_pUndoMaxAmount);
    row->addWidget(FixedLabel(QString(), 20, undo));
    row->addWidget(FixedLabel(tr("minimal freier Speicherplatz"), 197, undo));
    // The size is also kept in a member, so it remains available after building without asking for
    // it again.
    const double total = m_dVolumeTotalGB = VolumeTotalGB();
    // The upper limit is the volume size in whole gigabytes, but at least 1, so that it never
    // falls below the lower limit. For 476.8 GB the range is 1 to 476; for an unknown size of 0 it
    // is 1 to 1.
    m_pUndoSafetySpinBox = SpinBox(undo, 1.0, std::max(1.0, std::trunc(total)), 1.0, 0, QSize(70, 24));
    m_pUndoSafetySpinBox->setSuffix(tr(" GB"));
    // Suggests a tenth of the volume: 476.8 GB gives 47. Below 10 GB the result is 0, which the
    // spin box raises to its minimum of 1. Without a known size the value stays as it is.
    if (total > 0.0)
        m_pUndoSafetySpinBox->setValue(std::trunc(total / 10.0));
    m_pUndoSafetySpinBox->setToolTip(ToolTip("Tooltip UndoSafetySpeicherplatz"));
    row->addWidget(m_pUndoSafetySpinBox);
    // clicked instead of toggled: setChecked from code doesn't call UndoSaveChanged, so whatever
    // depends on that slot has to be brought up to date separately.
    connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
    connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pUndoSafetySpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);

    // 8 "Groupbox Previewgröße", hidden.
    m_pPreviewSizeGroupBox = Group(tr("Groupbox Previewgröße"), page, &inner);
    row = Row(inner);
    row->addWidget(FixedLabel(tr("Previewgröße"), 157, m_pPreviewSizeGroupBox));
    m_pPreview1to1Button = new QPushButton(tr("1:1 Pixel"), m_pPreviewSizeGroupBox);
    m_pPreviewFastButton = new QPushButton(tr("schnell"), m_pPreviewSizeGroupBox);
    m_pPreview1to1Button->setToolTip(ToolTip("Tooltip 1:1 Pixel"));
    m_pPreviewFastButton->setToolTip(ToolTip("Tooltip Schnell"));
    // Both buttons can be checked, and nothing here makes them exclude each other. They share one
    // slot, and neither is checked at the start.
    for (QPushButton* b : {m_pPreview1to1Button, m_pPreviewFastButton}) {
        b->setCheckable(true);
        b->setFixedSize(120, 18);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
    }
    row->addSpacing(30);
    // A label without text; it only holds a place between the buttons and the spin box.
    row->addWidget(new QLabel(m_pPreviewSizeGroupBox));
    // 0.3 to 2.5 megapixels in steps of 0.1. Two decimals are kept, so a typed value such as 1.25
    // isn't rounded to a step.
    m_pPreviewSizeSpinBox = SpinBox(m_pPreviewSizeGroupBox, 0.3, 2.5, 0.1, 2, QSize(150, 24));
    m_pPreviewSizeSpinBox->setSuffix(" " + tr("Megapixel"));
    m_pPreviewSizeSpinBox->setToolTip(ToolTip("Tooltip HDR Preview Size"));
    row->addWidget(m_pPreviewSizeSpinBox);
    connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    m_pPreviewSizeGroupBox->setVisible(false);
}
