/*
 * Asks the user to confirm going on with an uncropped image, worded either for saving or for an
 * exposure series. The constructor picks the texts once by mode; buttons and wiring are the same
 * for both. Show() runs the dialog modally and turns the answer into an SCropResult, and
 * DrawText() hands the drawing to CropCaption.
 */
#include "tools/hdrcropwindow.h"

#include "tools/cropcaption.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString RichTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }
} // namespace

CCropWindow::CCropWindow(QWidget* parent, EMode mode) : HDRToolShortcutDialog(QString(), parent), m_eMode(mode)
{
    const bool series = mode == eEXPOSURE_SERIES;
    setWindowTitle(series ? tr("Crop Window Exposure Series Title") : tr("Crop Window Title"));

    auto* note = new QLabel(series ? tr("Die Belichtungsreihe bleibt ungeschnitten.")
                                   : tr("Das Bild wird ungeschnitten und ohne Bildtext gespeichert."),
                            this);
    note->setObjectName("crop_note");
    note->setWordWrap(true);

    m_pAcceptButton = new QPushButton(series ? tr("Übernehmen") : tr("Speichern"), this);
    m_pAcceptButton->setObjectName("crop_accept");
    m_pAcceptButton->setToolTip(RichTip(series ? tr("tooltip Crop Window Exposure Series Übernehmen")
                                               : tr("tooltip Crop Window Speichern")));
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setObjectName("crop_cancel");
    m_pCancelButton->setToolTip(RichTip(series ? tr("tooltip Crop Window Exposure Series Abbrechen")
                                               : tr("tooltip Crop Window Abbrechen")));
    // A minimum rather than a fixed size, so a longer translated caption can widen its button.
    for (QPushButton* b : {m_pAcceptButton, m_pCancelButton})
        b->setMinimumSize(106, 34);
    // Return goes on, Esc cancels: the keyboard answers the window as the buttons do.
    m_pAcceptButton->setDefault(true);
    connect(m_pAcceptButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    // The stretch in front pushes both buttons to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(m_pAcceptButton);
    buttons->addWidget(m_pCancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addWidget(note);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

SCropResult CCropWindow::Show()
{
    // Counts every call, cancelled ones included.
    ++m_iShowCount;
    SCropResult result;
    // Set on every call because the dialog can be shown again, and focus could still be on the
    // cancel button from the last time.
    m_pAcceptButton->setFocus(Qt::OtherFocusReason);
    if (exec() == QDialog::Accepted) {
        // Only an accepted dialog fills the result; after a cancel it goes back as it was
        // constructed, without the crop data.
        result.CropData = m_AcceptedData;
        // Without a selection the rectangle is the whole image.
        if (!result.CropData.bCropUsed)
            result.CropData.SelectionRel.Set(0.f, 0.f, 1.f, 1.f);
        result.bCancelled = false;
    }
    return result;
}

void CCropWindow::DrawText(QPainter& painter, const SCropData& data) const { CropCaption::Draw(painter, data); }
