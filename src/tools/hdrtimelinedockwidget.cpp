/*
 * Keeps a row of undo-point tiles in step with numbered folders on disk. A tile's position in
 * m_Tiles is taken as its undo index and so as its folder number, which is why the buttons look
 * their tile up again at every click. The delete button and the automatic clean-up both go through
 * DeleteItem(), which renumbers folders and tiles together. m_iLastIndex bounds the folders that
 * are measured and moved, so it has to be current before SetTitle() computes the used space.
 */
#include "tools/hdrtimelinedockwidget.h"

#include "app/hdrprogresswindow.h"
#include "tools/timelinehost.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

std::function<double()> HDRTimelineDockWidget::s_FreeSpaceOverride;

namespace {

constexpr quint32 kUndoCleanupCategory = 17;
// 2^30 bytes, held as a double so that the divisions below keep their fraction.
constexpr double kGB = double(1 << 30);

QImage ThumbnailImage(const unsigned short* rgb48, int width, int height)
{
    // Keeps the high byte of every 16-bit sample, so 0xFFFF becomes 255 and 0x00FF becomes 0. Rows
    // are addressed through scanLine() because QImage pads them to 4 bytes: 5 pixels take 16
    // bytes, not 15.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width * 3; ++x)
            row[x] = uchar(rgb48[size_t(y) * size_t(width) * 3 + size_t(x)] >> 8);
    }
    return image;
}

} // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_strName(title)
{
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setWidgetResizable(true);
    auto* strip = new QWidget(m_pScrollArea);
    m_pTileLayout = new QHBoxLayout(strip);
    m_pTileLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScrollArea->setWidget(strip);
    setWidget(m_pScrollArea);
}

void HDRTimelineDockWidget::SetDefaultSizing(bool adjust)
{
    // Only a floating dock is resized; a docked one gets its size from the main window's layout.
    if (isFloating() && adjust)
        adjustSize();
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit SigClosed();
}

QString HDRTimelineDockWidget::UserFolder() const
{
    return m_pHost ? m_pHost->UserFolder() : QDir::homePath() + "/Noctaro standard/";
}

// The number is appended directly, so UserFolder() has to end with a separator, as the default
// path does.
QString HDRTimelineDockWidget::UndoFolder(int index) const { return UserFolder() + QString::asprintf("temp%d", index); }

void HDRTimelineDockWidget::AddItem(unsigned short* rgb48Thumbnail, int width, int height, int index, QString title,
                                    bool select)
{
    STile tile;
    tile.title = title;
    tile.widget = new QWidget(m_pTileLayout->parentWidget());
    auto* column = new QVBoxLayout(tile.widget);
    tile.picture = new QLabel(tile.widget);
    if (rgb48Thumbnail != nullptr && width > 0 && height > 0)
        tile.picture->setPixmap(QPixmap::fromImage(ThumbnailImage(rgb48Thumbnail, width, height)));
    column->addWidget(tile.picture);
    column->addWidget(new QLabel(title, tile.widget));
    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    tile.load = new QPushButton(tr("Laden"), tile.widget);
    tile.remove = new QPushButton(tr("Löschen"), tile.widget);
    buttons->addWidget(tile.load);
    buttons->addWidget(tile.remove);
    // The handlers capture the widget and not the index, because deleting an earlier tile shifts
    // the positions of the later ones.
    QWidget* widget = tile.widget;
    connect(tile.load, &QPushButton::clicked, this, [this, widget] { LoadTile(widget); });
    connect(tile.remove, &QPushButton::clicked, this, [this, widget] { DeleteTile(widget); });
    m_pTileLayout->addWidget(tile.widget);
    if (select)
        SetAllUnselected();
    tile.selected = select;
    m_Tiles.append(tile);
    // Set before SetTitle(), which sums the folders up to this index and would otherwise leave out
    // the new one.
    m_iLastIndex = index;
    UpdateToolTips();
    if (select)
        m_pScrollArea->ensureWidgetVisible(widget);
    SetTitle();
}

void HDRTimelineDockWidget::UpdateToolTips()
{
    // Paths follow the tile positions, so this has to run again after each insertion or removal.
    // Without an undo.png the tip names undo.jpg, whether or not that file exists.
    for (int i = 0; i < m_Tiles.size(); ++i) {
        const QString folder = UndoFolder(i) + "/";
        const QString picture = QFileInfo::exists(folder + "undo.png") ? "undo.png" : "undo.jpg";
        m_Tiles[i].picture->setToolTip("<img src=\"" + folder + picture + "\">");
    }
}

int HDRTimelineDockWidget::IndexOf(QWidget* tile) const
{
    for (int i = 0; i < m_Tiles.size(); ++i)
        if (m_Tiles[i].widget == tile)
            return i;
    return -1;
}

void HDRTimelineDockWidget::LoadTile(QWidget* tile)
{
    const int index = IndexOf(tile);
    if (index < 0 || m_pHost == nullptr)
        return;
    // Called before the restore, while the unsaved state still exists.
    m_pHost->KeepUnsavedChanges();
    // Set before the restore so that a Reset() reached from it keeps the tiles; Reset() clears the
    // flag again, so the one after that empties the row.
    m_bKeepEntries = true;
    m_pHost->RestoreUndoPoint(index);
    SetAllUnselected();
    // Checked again because the host calls above may have changed the list.
    if (index < m_Tiles.size())
        m_Tiles[index].selected = true;
}

void HDRTimelineDockWidget::DeleteTile(QWidget* tile)
{
    const int index = IndexOf(tile);
    if (index >= 0)
        DeleteItem(index);
}

void HDRTimelineDockWidget::DeleteItem(int index)
{
    if (index < 0)
        return;
    if (m_pHost != nullptr)
        m_pHost->RemoveFolder(UndoFolder(index));
    // Moves in ascending order, so each target name was vacated by the step before. With last
    // index 3 and point 1 deleted, temp2 becomes temp1, then temp3 becomes temp2.
    for (int f = index; f < m_iLastIndex; ++f)
        QDir().rename(UndoFolder(f + 1), UndoFolder(f));
    if (index < m_Tiles.size()) {
        delete m_Tiles[index].widget;
        m_Tiles.removeAt(index);
    }
    if (m_pHost != nullptr)
        m_pHost->UndoPointRemoved();
    --m_iLastIndex;
    UpdateToolTips();
    SetTitle();
    // Comes last, so the host finds the tile count, last index and title already updated.
    if (m_pHost != nullptr)
        m_pHost->EntryAmountChanged();
}

void HDRTimelineDockWidget::Reset()
{
    if (m_bKeepEntries) {
        m_bKeepEntries = false;
    }
    else {
        for (STile& tile : m_Tiles)
            delete tile.widget;
        m_Tiles.clear();
    }
    m_iLastIndex = -1;
    SetTitle();
}

void HDRTimelineDockWidget::SetAllUnselected()
{
    for (STile& tile : m_Tiles)
        tile.selected = false;
}

void HDRTimelineDockWidget::SetTitle()
{
    // Both figures can be negative, the used space when nothing is stored and the free space when
    // the volume cannot be read; the title shows 0.00 for either.
    const double used = std::max(0.0, GetUsedHDDMemoryInGB());
    setWindowTitle(tr("%1 - %2 Einträge - %3 GB belegt - %4 GB frei")
                       .arg(m_strName)
                       .arg(m_Tiles.size())
                       .arg(used, 0, 'f', 2)
                       .arg(std::max(0.0, FreeSpaceInGB()), 0, 'f', 2));
}

double HDRTimelineDockWidget::GetUsedHDDMemoryInGB() const
{
    qint64 bytes = 0;
    for (int i = 0; i <= m_iLastIndex; ++i)
        for (QDirIterator it(UndoFolder(i), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            bytes += it.nextFileInfo().size();
    // With no bytes stored the result is slightly below zero, which the "used > 0" tests of the
    // clean-up take as nothing to delete.
    return double(bytes - 1) / kGB;
}

double HDRTimelineDockWidget::FreeSpaceInGB() const
{
    if (s_FreeSpaceOverride)
        return s_FreeSpaceOverride();
    const QStorageInfo volume(m_pHost ? m_pHost->UserFolder() : QDir::homePath());
    if (!volume.isValid())
        return -1.0;
    return double(volume.bytesAvailable()) / kGB;
}

int HDRTimelineDockWidget::GetAutoDeleteAmount(int k, double m) const
{
    return AutoDeleteAmount(GetUsedHDDMemoryInGB(), FreeSpaceInGB(), m_iLastIndex, k, m);
}

// Returns -1 when there is nothing to do or a figure is unusable. Entries are counted from 0, so e
// = 5 with k = 4 gives 2, which leaves last index 3, just below the limit.
int HDRTimelineDockWidget::AutoDeleteAmount(double u, double f, int e, int k, double m)
{
    if (u <= 0 || f <= 0)
        return -1;
    if (m > f) {
        if (e <= 0)
            return -1;
        const int byCount = e >= k ? e - k + 1 : 0;
        // Divides the shortfall by the average size of an entry and takes the larger of the two
        // demands. With u = 2, f = 1, e = 3, k = 10 and m = 2 an entry averages 0.5 GB, so 2 must
        // go. The cast truncates: a shortfall below one average entry counts as 0.
        return std::max(byCount, int((m - f) / (u / double(e + 1))));
    }
    if (e < k || e <= 0)
        return -1;
    return e - k + 1;
}

void HDRTimelineDockWidget::AutoDeleteCheck(int k, double m, int n)
{
    emit SigAutoDeleteChecked(k, m, n);
    int deleted = 0;
    // Both sizes are measured anew after each deletion, so the real folder sizes decide when to
    // stop and n serves only the progress. Every DeleteItem() lowers m_iLastIndex, which ends the
    // loop at the latest when one point is left.
    while (GetUsedHDDMemoryInGB() > 0 && FreeSpaceInGB() > 0 && m_iLastIndex > 0 &&
           (FreeSpaceInGB() < m || m_iLastIndex >= k)) {
        // The oldest point is at index 0 each time, because the deletion before moved the rest
        // down.
        DeleteItem(0);
        ++deleted;
        // Capped because the loop may delete more points than the n estimated beforehand; with n =
        // 4 the first deletion reports 0.25.
        if (n > 0)
            HDRProgressThread::AddMessage(kUndoCleanupCategory, std::min(1.0f, float(deleted) / float(n)));
    }
    // Sent even if nothing was deleted, so the progress ends at its full value.
    HDRProgressThread::AddMessage(kUndoCleanupCategory, 1.0f);
}
