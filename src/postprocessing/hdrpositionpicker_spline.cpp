// The curve side of the position picker: the preset combo box of each curve kind,
// recognising a preset in the current points, the curve clipboard "spline.ini"
// in the per-user folder, and saving and loading a curve file.
//
// A curve file is an INI file with the twelve top-level keys x1..x6 and y1..y6.
// Values that are not finite numbers are taken as missing, so a hand-edited file
// never puts NaN into a curve.
#include "pipeline/services.h"
#include "pipeline/userfile.h"
#include "postprocessing/dockhost.h"
#include "postprocessing/hdrpositionpicker.h"
#include "postprocessing/splinepresets.h"
#include "widgets/GUI_Controls.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>
#include <iostream>

namespace {
// The heading and paragraph tags make Qt show the tip as rich text; the text itself comes from the
// "QWidget" translation context.
QString Tip(const char* key)
{
    return "<H3><p>" + QCoreApplication::translate("QWidget", key) + "</p></H3><p></p>";
}

// Guards every use of the curve kind as a choice of key list or as the first index of
// s_ppppfSplineDefaults, because an enum variable can also hold other numbers.
bool ValidKind(int kind)
{
    return kind == HDRPositionPicker::eSplGradation || kind == HDRPositionPicker::eSplEffect;
}
} // namespace

// One call builds one box, for the kind in m_eSplineMode. The pointer of the other kind is not set
// here, so the other methods check both boxes for null before using them.
void HDRPositionPicker::BuildSplineControls(QWidget* comboParent)
{
    if (!ValidKind(m_eSplineMode))
        return;
    auto* combo = new GUI::CComboBox(comboParent);
    const char* const* keys =
        m_eSplineMode == eSplGradation ? SplinePresets::kGradationKeys : SplinePresets::kEffectKeys;
    // Item 0 stands for no preset and is followed by the PRESETS (11) curves, so item n shows
    // table entry n - 1.
    for (int i = 0; i < 12; ++i)
        combo->addItem(QCoreApplication::translate("QWidget", keys[i]));
    combo->setMaxVisibleItems(12);
    // Connected after filling, because the first item added to an empty box already changes its
    // current index from -1 to 0.
    connect(combo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
    m_pStackedWidget->addWidget(combo);
    (m_eSplineMode == eSplGradation ? m_pGradationComboBox : m_pEffectComboBox) = combo;
}

void HDRPositionPicker::BuildSplineButtons(QVBoxLayout* mainLayout)
{
    auto* row = new QHBoxLayout();
    auto* left = new QHBoxLayout();
    auto* right = new QHBoxLayout();
    // Each row names the member that receives the button, so the loop can both build the button
    // and store it. Row order is the order within the left or right group.
    const struct {
        QPushButton** button;
        const char* icon;
        const char* tip;
        void (HDRPositionPicker::*slot)();
        QHBoxLayout* group;
    } buttons[] = {
        {&m_pToClipboardButton, "Spline_toClipboard", "tooltip SplineToClipboard",
         &HDRPositionPicker::toClipboardButtonClicked, left},
        {&m_pFromClipboardButton, "Spline_fromClipboard", "tooltip SplineFromClipboard",
         &HDRPositionPicker::fromClipboardButtonClicked, left},
        {&m_pSaveButton, "Spline_save", "tooltip SaveSpline", &HDRPositionPicker::saveButtonClicked, right},
        {&m_pLoadButton, "Spline_load", "tooltip LoadSpline", &HDRPositionPicker::loadButtonClicked, right},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(this);
        button->setFixedSize(32, 24);
        button->setCheckable(false);
        button->setIcon(QIcon::fromTheme(b.icon));
        button->setToolTip(Tip(b.tip));
        connect(button, &QPushButton::clicked, this, b.slot);
        // Puts the gap between two buttons of a group only; the first one stays flush with the
        // edge.
        if (b.group->count() > 0)
            b.group->addSpacing(8);
        b.group->addWidget(button);
        *b.button = button;
    }
    row->addLayout(left);
    row->setAlignment(left, Qt::AlignLeft | Qt::AlignVCenter);
    row->addStretch(1);
    row->addLayout(right);
    row->setAlignment(right, Qt::AlignRight | Qt::AlignVCenter);
    mainLayout->addLayout(row);
}

// Chooses the curve kind and preset, then makes the resulting points the defaults. Selecting a
// different item runs comboBoxIndexChanged at once, which loads the preset and emits valueUpdated.
// With preset 3 the box goes to item 3 and table entry 2 is loaded. If the box already shows the
// item, no signal comes and the points stay.
void HDRPositionPicker::SetSplineMode(ESplineMode mode, unsigned int preset)
{
    if (m_eMode == eModeSpline) {
        GUI::CComboBox* own = nullptr;
        GUI::CComboBox* other = nullptr;
        if (mode == eSplGradation) {
            own = m_pGradationComboBox;
            other = m_pEffectComboBox;
        } else if (mode == eSplEffect) {
            own = m_pEffectComboBox;
            other = m_pGradationComboBox;
        }
        // A preset beyond the list would leave the box without an item; keep it in range.
        if (own && preset < 12u)
            own->setCurrentIndex(static_cast<int>(preset));
        if (other) {
            other->hide();
            other->setEnabled(false);
        }
        if (own)
            m_pStackedWidget->setCurrentWidget(own);
    }
    m_eSplineMode = mode;
    m_uiSplinePreset = preset;
    // Must follow the box change above, so that the defaults take the freshly loaded points and
    // not the previous ones.
    std::copy(m_pfValues, m_pfValues + VALUES, m_pfDefaultValues);
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_eMode != eModeSpline)
        return;
    // The kind is taken from the box that sent the signal, not from m_eSplineMode, which
    // SetSplineMode updates only after changing the box.
    QObject* from = sender();
    int kind = -1;
    if (m_pGradationComboBox && from == m_pGradationComboBox)
        kind = eSplGradation;
    else if (m_pEffectComboBox && from == m_pEffectComboBox)
        kind = eSplEffect;
    if (kind >= 0) {
        // Item 0 has no points of its own: the current curve stays and no valueUpdated is emitted.
        if (index == 0)
            return;
        if (index >= 1 && index <= PRESETS) {
            // Copies all 128 points, so points 6 to 127 become (0, 0) too; RefreshComboBox
            // compares them as well and would otherwise find no match.
            for (unsigned k = 0; k < VALUES / 2; ++k)
                SetPos(s_ppppfSplineDefaults[kind][index - 1][k][0], s_ppppfSplineDefaults[kind][index - 1][k][1], k);
        }
    }
    UpdateDisplay();
    emit valueUpdated();
}

// Shows the first preset that agrees with the current points, or item 0 if none does.
void HDRPositionPicker::RefreshComboBox()
{
    if (m_eMode != eModeSpline || !ValidKind(m_eSplineMode))
        return;
    int item = 0;
    for (int p = 0; p < PRESETS && item == 0; ++p) {
        bool match = true;
        for (int k = 0; k < VALUES / 2 && match; ++k) {
            // Each coordinate may differ by up to 0.05: 0.34 against a preset's 0.30 still
            // matches, 0.36 does not.
            const float dx = s_ppppfSplineDefaults[m_eSplineMode][p][k][0] - m_pfValues[2 * k];
            const float dy = s_ppppfSplineDefaults[m_eSplineMode][p][k][1] - m_pfValues[2 * k + 1];
            // A difference that is not a number counts as within.
            if (std::fabs(dx) > 0.05f || std::fabs(dy) > 0.05f)
                match = false;
        }
        if (match)
            item = p + 1;
    }
    GUI::CComboBox* combo = m_eSplineMode == eSplGradation ? m_pGradationComboBox : m_pEffectComboBox;
    if (combo) {
        // Without the blocker, comboBoxIndexChanged would overwrite the nearly matching points
        // with the exact preset and emit valueUpdated.
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(item);
    }
}

QString HDRPositionPicker::ClipboardPath()
{
    // The name is appended directly; no separator is added here.
    return PPDock::PerUserFolder() + "spline.ini";
}

bool HDRPositionPicker::SplineToSettingsChecked(const QString& path)
{
    if (!UserFile::IniUsable(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    for (int k = 1; k <= 6; ++k) {
        // Keys count from 1, the array from 0: x3 and y3 come from floats 4 and 5.
        const float x = m_pfValues[2 * (k - 1)];
        const float y = m_pfValues[2 * (k - 1) + 1];
        settings.setValue(QString("x%1").arg(k), QVariant::fromValue(x));
        settings.setValue(QString("y%1").arg(k), QVariant::fromValue(y));
        std::cout << "x" << k << ": " << x << " - y" << k << ": " << y << std::endl;
    }
    // Writes the file now, so that status() below reports a failed write; otherwise writing could
    // wait until the destructor, after the result was already decided.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void HDRPositionPicker::SplineToSettings(const QString& path)
{
    SplineToSettingsChecked(path);
}

// Replaces the first six points as far as the file supplies them, and leaves the curve alone if
// the file is not readable. It neither redraws nor emits valueUpdated, which is left to the
// caller.
void HDRPositionPicker::SplineFromSettings(const QString& path)
{
    if (!UserFile::IsReadable(path, UserFile::MAX_SETTINGS_BYTES, nullptr))
        return;
    QSettings settings(path, QSettings::IniFormat);
    for (int k = 1; k <= 6; ++k) {
        const QString kx = QString("x%1").arg(k);
        const QString ky = QString("y%1").arg(k);
        // A point is taken only as a pair: with x2 present but y2 missing, point 2 keeps both old
        // coordinates.
        if (!settings.contains(kx) || !settings.contains(ky))
            continue;
        const float x = settings.value(kx).toFloat();
        const float y = settings.value(ky).toFloat();
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        // SetPos stores the values without constraining them.
        SetPos(x, y, static_cast<unsigned>(k - 1));
    }
    // A loaded curve is shown as no preset. No signal blocker is needed, since
    // comboBoxIndexChanged returns at index 0 before touching the points.
    if (m_pGradationComboBox)
        m_pGradationComboBox->setCurrentIndex(0);
    if (m_pEffectComboBox)
        m_pEffectComboBox->setCurrentIndex(0);
}

void HDRPositionPicker::toClipboardButtonClicked()
{
    if (!SplineToSettingsChecked(ClipboardPath()))
        Services::UserMessages()->Critical(QCoreApplication::translate("QWidget", "Kurve"),
                                           QCoreApplication::translate("QWidget", "Die Kurve konnte nicht gespeichert werden: ") +
                                               ClipboardPath());
}

void HDRPositionPicker::fromClipboardButtonClicked()
{
    // If the clipboard cannot be read the points stay, yet the display and value update still run.
    SplineFromSettings(ClipboardPath());
    UpdateDisplay();
    ForceValueUpdate();
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString path = PPDock::SplineSaveFileDialog();
    // An empty path means no file was chosen, so nothing is written and no message appears.
    if (path.isEmpty())
        return;
    if (!SplineToSettingsChecked(path))
        Services::UserMessages()->Critical(QCoreApplication::translate("QWidget", "Kurve"),
                                           QCoreApplication::translate("QWidget", "Die Kurve konnte nicht gespeichert werden: ") +
                                               path);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = PPDock::SplineLoadFileDialog();
    if (path.isEmpty())
        return;
    // The points must be in place before the redraw and the value update that follow.
    SplineFromSettings(path);
    UpdateDisplay();
    ForceValueUpdate();
}
