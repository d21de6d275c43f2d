// The texture selector: its grid, built once and only resized afterwards, and
// the hand-over of the chosen slot.
#include "tools/selectivepainter/sepa_selector.h"

#include <QGridLayout>
#include <QSignalMapper>
#include <QVBoxLayout>

// A released thumbnail goes through the signal mapper, which turns the button into its index;
// OnThumbnailSelected then reads the slot number from the thumbnail itself and announces it before
// asking to close. Init can be repeated to show another selection, since it only refills the
// existing buttons.
CSePa_Selector::CSePa_Selector(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(iSPACING, iSPACING, iSPACING, iSPACING);
    CreateGrid();
}

void CSePa_Selector::CreateGrid()
{
    if (iRows < 1 || iColumns < 1)
        return;
    auto* container = new QWidget(this);
    container->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // layout() is the box layout made in the constructor, which therefore has to exist before this
    // call.
    layout()->addWidget(container);
    layout()->setAlignment(container, Qt::AlignCenter);
    auto* grid = new QGridLayout(container);
    grid->setSpacing(iSPACING);
    auto* mapper = new QSignalMapper(this);
    connect(mapper, &QSignalMapper::mappedInt, this, &CSePa_Selector::OnThumbnailSelected);
    for (int row = 0; row < iRows; ++row)
        for (int column = 0; column < iColumns; ++column) {
            auto* thumbnail = new CSePa_Thumbnail(false, nullptr);
            // The size before the append is the new thumbnail's index: row 1, column 2 is number
            // 10, which Init fills with slot 810. Adding it to the grid makes the container its
            // parent and owner.
            mapper->setMapping(thumbnail, int(apThumbnails.size()));
            apThumbnails.append(thumbnail);
            grid->addWidget(thumbnail, row, column);
            connect(thumbnail, &QPushButton::released, mapper, qOverload<>(&QSignalMapper::map));
        }
}

void CSePa_Selector::ResizeGrid()
{
    const QRect r = contentsRect();
    if (r.width() <= 0 || r.height() <= 0 || iRows <= 0 || iColumns <= 0)
        return;
    // In contents of 800 x 600 the edge is min(75, 100) - 18 = 57.
    const int edge = qMin(r.height() / iRows, r.width() / iColumns) - iSPACING;
    if (edge <= 0)
        return;
    for (CSePa_Thumbnail* thumbnail : apThumbnails)
        thumbnail->SetFixedSize(Helper::CSize(edge, edge));
}

void CSePa_Selector::Init(int iSelectedTextureIdx)
{
    for (int i = 0; i < apThumbnails.size(); ++i) {
        const int slot = iFIRST_SLOT + i;
        CSePa_Thumbnail* thumbnail = apThumbnails[i];
        // The 64 buttons use the slots exactly; a larger grid would have its surplus cleared and
        // disabled.
        if (slot <= iLAST_SLOT) {
            thumbnail->Set(slot, slot == iSelectedTextureIdx);
            thumbnail->setEnabled(true);
        } else {
            thumbnail->Clear();
            thumbnail->setEnabled(false);
        }
    }
}

void CSePa_Selector::OnThumbnailSelected(int iIdx)
{
    if (iIdx >= 0 && iIdx < apThumbnails.size())
        emit SigTextureSelected(apThumbnails[iIdx]->IconParam().iTextureIdx);
    // The close request goes out even for an index out of range, which selects nothing.
    emit SigClose();
}

void CSePa_Selector::resizeEvent(QResizeEvent* e)
{
    ResizeGrid();
    QWidget::resizeEvent(e);
}
