/*
 * Shows a grid of preset buttons as a dialog and records which one was pressed. A preset button
 * stores its position in m_iChosenIndex and closes the window; the close button leaves that field
 * as it is. showEvent resets it, so after a run the caller finds either a position or -1.
 */
#include "views/hdrgradientwindow.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QString Tooltip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }
} // namespace

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a Gradient Preset"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    QHBoxLayout* row = nullptr;
    for (int i = 0; i < kPresets; ++i) {
        // 0 % kPerRow is 0, so the first pass makes a row and `row` is not null when a button is
        // added.
        if (i % kPerRow == 0) {
            row = new QHBoxLayout();
            column->addLayout(row);
        }
        auto* button = new QPushButton(this);
        button->setFixedSize(72, 72);
        button->setToolTip(Tooltip(tr("Tooltip GradientButtonPreset auswählen")));
        button->setIcon(QIcon::fromTheme(IconName(i), QIcon()));
        button->setIconSize(QSize(64, 64));
        row->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
        m_pPresetButtons[i] = button;
    }

    auto* last = new QHBoxLayout();
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(136, 34);
    m_pCloseButton->setToolTip(Tooltip(tr("Fenster schließen")));
    last->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(last);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
}

// Icon names count from 1 with at least two digits: index 0 gives Gradient01, index 9 gives
// Gradient10.
QString HDRGradientWindow::IconName(int index) { return QString::asprintf("Gradient%02d", index + 1); }

void HDRGradientWindow::gradientButtonClicked()
{
    // The buttons are stored in creation order, so the offset found equals the index that chose
    // the icon.
    const auto it = std::find(m_pPresetButtons.begin(), m_pPresetButtons.end(), sender());
    if (it == m_pPresetButtons.end())
        return;
    m_iChosenIndex = int(it - m_pPresetButtons.begin());
    close();
}

void HDRGradientWindow::confirmClicked() { close(); }

void HDRGradientWindow::done(int r) { QDialog::done(r); }

void HDRGradientWindow::showEvent(QShowEvent* e)
{
    m_iChosenIndex = -1;
    QDialog::showEvent(e);
}
