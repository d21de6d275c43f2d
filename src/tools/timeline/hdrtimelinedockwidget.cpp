// The timeline's tiles and the folders behind them: adding, deleting with the
// renumbering of the later folders, emptying, the title and the thumbnails'
// selection and tooltips. The automatic clean-up lives beside it.
#include "tools/timeline/hdrtimelinedockwidget.h"

#include "app/options.h"
#include "engine/MP_display.h"
#include "engine/MP_math.h"
#include "pipeline/services.h"
#include "tools/timeline/timelinehost.h"
#include "views/hdrexposurelabel.h"
#include "widgets/hdrdialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <memory>
#include <new>

// Empty at start, so FreeSpaceInGB takes the engine's query; being static, a function put here
// serves all docks at once.
HDRTimelineDockWidget::DiskQuery HDRTimelineDockWidget::s_DiskQuery;

namespace {

// Only capacity set aside in the vectors, not a limit: a further tile simply makes them grow.
constexpr int kReserved = 100;

QString ButtonToolTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

// Finds a tile by the address of the widget that sent the signal. No number is stored with a
// button, because a deletion shifts the later tiles; the position is looked up at the click and
// then equals the folder number. Gives -1 for a sender that is not in the list.
template <typename T> int PositionOf(const QVector<T*>& list, const QObject* sender)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i] == sender)
            return i;
    return -1;
}

} // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(193);

    m_pEntryLayout = new QHBoxLayout;
    m_pEntryLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pEntryLayout->setContentsMargins(10, 20, 10, 0);
    m_pScrollContent = new QWidget(this);
    m_pScrollContent->setLayout(m_pEntryLayout);
    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(m_pScrollContent);
    setWidget(m_pScrollArea);

    m_vLabels.reserve(kReserved);
    m_vLoadButtons.reserve(kReserved);
    m_vDeleteButtons.reserve(kReserved);
    m_vGroupBoxes.reserve(kReserved);
    m_vToolTips.reserve(kReserved);
    m_iLastIndex = -1;
    m_strTitle = title;
    // Needs m_strTitle, which is the base text that every later title is built from.
    SetTitle();
    m_bKeepEntriesOnReset = false;
}

HDRTimelineDockWidget::~HDRTimelineDockWidget() = default;

void HDRTimelineDockWidget::closeEvent(QCloseEvent* e)
{
    emit SigClosed();
    QDockWidget::closeEvent(e);
}

void HDRTimelineDockWidget::showEvent(QShowEvent* e) { QWidget::showEvent(e); }

void HDRTimelineDockWidget::SetDefaultSizing(bool adjust)
{
    if (isFloating() && adjust)
        resize(sizeHint());
}

// The path has to end in a slash, since UndoFolder appends "temp0", "temp1" and so on directly to
// it.
QString HDRTimelineDockWidget::UserFolder() const
{
    return m_pHost ? m_pHost->UserFolder() : QDir::homePath() + "/Noctaro standard/";
}

QString HDRTimelineDockWidget::UndoFolder(int index) const { return UserFolder() + QString::asprintf("temp%d", index); }

// Takes undo.png when it exists and otherwise names undo.jpg without checking for it. The text
// holds the folder number, so it goes stale as soon as a folder is renamed.
QString HDRTimelineDockWidget::ToolTipText(int index, const QString& title) const
{
    const QString folder = UndoFolder(index) + "/";
    const QString path = folder + (QFileInfo::exists(folder + "undo.png") ? "undo.png" : "undo.jpg");
    return "<H3>" + title + "<br/>" + "</H3>" + "<img src = '" + path + "'" + ">";
}

// The tile always goes to the right end; `index` only feeds the tooltip path and m_iLastIndex.
// Callers therefore have to add points in folder order, or tile i no longer stands for temp<i>.
// Each of the five vectors gets exactly one entry per call, which keeps their positions aligned.
void HDRTimelineDockWidget::AddItem(unsigned short* rgb48, int width, int height, int index, QString title,
                                    bool updateTitle)
{
    auto* tileLayout = new QHBoxLayout;
    tileLayout->setContentsMargins(1, 1, 1, 1);
    tileLayout->setSpacing(4);
    auto* box = new QGroupBox(this);
    box->setLayout(tileLayout);
    box->setTitle(title);
    m_pEntryLayout->addWidget(box);
    m_vGroupBoxes.append(box);

    auto* label = new HDRExposureLabel(this);
    tileLayout->addWidget(label);
    label->SetFixedSize(160, 120);
    label->SetChecked(false);

    QString toolTip;
    std::unique_ptr<uint8_t[]> display;
    // The factors are widened to size_t before multiplying, so a large picture does not overflow
    // int. With no picture, an empty size or no memory the tile is still added, just without
    // thumbnail and tooltip.
    if (rgb48 != nullptr && width > 0 && height > 0)
        display.reset(new (std::nothrow) uint8_t[size_t(width) * size_t(height) * 4]);
    if (display) {
        MP_UI_ConvertRGB48toARGB8888(width, height, rgb48, display.get());
        // The image only borrows the buffer, which is freed when AddItem returns, so it serves
        // just to make the pixmap here.
        const QImage image(display.get(), width, height, width * 4, QImage::Format_ARGB32);
        label->setPixmap(Services::MakePixmap(image));
        label->setScaledContents(true);
        label->m_iBorderWidth = 2;
        label->m_bStayChecked = true;
        label->m_bClickLocked = true;
        toolTip = ToolTipText(index, title);
        label->setToolTip(toolTip);
    }
    m_vLabels.append(label);
    // Appended even when empty, because labelEntered and RemoveTile use the same position in all
    // lists.
    m_vToolTips.append(toolTip);

    auto* buttons = new QVBoxLayout;
    tileLayout->addLayout(buttons);
    auto* load = new QPushButton(this);
    buttons->addWidget(load, 0, Qt::AlignHCenter | Qt::AlignTop);
    load->setIcon(QIcon::fromTheme("TimelineLoad"));
    load->setToolTip(ButtonToolTip(tr("tooltip Timeline-Punkt einladen")));
    load->setCheckable(false);
    load->setFixedSize(24, 24);
    connect(load, &QPushButton::clicked, this, &HDRTimelineDockWidget::loadButtonClicked);
    m_vLoadButtons.append(load);

    auto* remove = new QPushButton(this);
    buttons->addWidget(remove, 0, Qt::AlignHCenter | Qt::AlignBottom);
    remove->setIcon(QIcon::fromTheme("TimelineDelete"));
    remove->setToolTip(ButtonToolTip(tr("tooltip Timeline-Punkt löschen")));
    remove->setCheckable(false);
    remove->setFixedSize(24, 24);
    connect(remove, &QPushButton::clicked, this, &HDRTimelineDockWidget::deleteButtonClicked);
    m_vDeleteButtons.append(remove);

    CheckOnly(int(m_vLabels.size()) - 1);

    // The index is in place before any event runs: a queued slot may already ask for it.
    m_iLastIndex = index;
    // The content must have its new size and the pending layout events must have run before the
    // scroll bar is read; otherwise its maximum would not yet include the new tile. User input is
    // held back meanwhile, so no click can load or delete a point halfway through.
    m_pScrollContent->resize(m_pScrollContent->sizeHint());
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());
    // Building the title walks through all undo folders and queries the volume, so a caller adding
    // many tiles can put it off to the last one.
    if (updateTitle)
        SetTitle();
}

// The layouts have made the label and both buttons children of the group box. They go first and
// the box last; deleting the box first would destroy them too and leave the other pointers
// dangling.
void HDRTimelineDockWidget::RemoveTile(int index)
{
    delete m_vLabels.takeAt(index);
    delete m_vLoadButtons.takeAt(index);
    delete m_vDeleteButtons.takeAt(index);
    delete m_vGroupBoxes.takeAt(index);
    m_vToolTips.removeAt(index);
}

// Needed after each renumbering, as the paths name the folders. The title is read back from the
// group box and moves along with its tile unchanged.
void HDRTimelineDockWidget::RebuildToolTipsFrom(int first)
{
    for (int j = first; j < m_vLabels.size(); ++j) {
        const QString text = ToolTipText(j, m_vGroupBoxes[j]->title());
        m_vLabels[j]->setToolTip(text);
        m_vToolTips[j] = text;
    }
}

// Works on the folders first and touches the tiles only when every step succeeded. Deleting 1 of
// four points turns origin from 0,1,2,3 into 0,-1,2,3, then 0,2,-1,3 and finally 0,2,3,-1. If the
// second rename fails, RebuildFromDisk gets 0,2,-1,3 and keeps tiles 0 and 2.
void HDRTimelineDockWidget::DeleteItem(int index)
{
    if (index < 0 || index >= m_vLabels.size())
        return;
    // Which tile each folder stands for while the folders move.
    QVector<int> origin(std::max(m_iLastIndex + 1, int(m_vLabels.size())));
    for (int j = 0; j < origin.size(); ++j)
        origin[j] = j;

    const QString removed = UndoFolder(index);
    // Without a host the dock touches no folder.
    if (m_pHost != nullptr)
        m_pHost->RemoveDir(removed);
    // The folder itself is checked, not a result of the removal. While it exists the next folder
    // cannot take its name; origin is still the identity here, so its tile stays as well.
    if (QFileInfo::exists(removed)) {
        RebuildFromDisk(origin);
        return;
    }
    origin[index] = -1;
    // Runs upwards so that each target name was vacated by the step before.
    for (int f = index; f < m_iLastIndex; ++f) {
        if (!QDir().rename(UndoFolder(f + 1), UndoFolder(f))) {
            RebuildFromDisk(origin);
            return;
        }
        origin[f] = origin[f + 1];
        origin[f + 1] = -1;
    }

    RemoveTile(index);
    RebuildToolTipsFrom(index);
    if (m_pHost != nullptr)
        m_pHost->SetUndoLevel(m_pHost->UndoLevel() - 1);
    // Has to come before SetTitle, which measures the folders 0 to m_iLastIndex.
    --m_iLastIndex;
    SetTitle();
    if (m_pHost != nullptr)
        m_pHost->SetTimelineVisibleByEntryAmount();
}

void HDRTimelineDockWidget::RebuildFromDisk(const QVector<int>& origin)
{
    int kept = 0;
    // The run ends at the first gap, a folder without a tile, or a missing folder. origin can be
    // longer than the tile list, hence the test against its size.
    while (kept < origin.size() && origin[kept] >= 0 && origin[kept] < m_vLabels.size() &&
           QFileInfo(UndoFolder(kept)).isDir())
        ++kept;
    QVector<bool> keep(m_vLabels.size(), false);
    for (int j = 0; j < kept; ++j)
        keep[origin[j]] = true;
    // From the back, so that removing a tile does not shift the positions still to be visited.
    for (int i = int(m_vLabels.size()) - 1; i >= 0; --i)
        if (!keep[i])
            RemoveTile(i);
    RebuildToolTipsFrom(0);
    // With nothing kept this becomes -1, the value of an empty dock.
    m_iLastIndex = kept - 1;
    if (m_pHost != nullptr)
        m_pHost->SetUndoLevel(m_iLastIndex);
    SetTitle();
    if (m_pHost != nullptr)
        m_pHost->SetTimelineVisibleByEntryAmount();
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int position = PositionOf(m_vDeleteButtons, sender());
    if (position < 0)
        return;
    const std::optional<SProgramSettings> settings = COptions::getInstance()->ProgramSettings();
    // When no settings can be read, the point is deleted without a question.
    if (settings && settings->safetyPrompts) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                          tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
        box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
        box.exec();
        if (!box.YesClicked())
            return;
    }
    DeleteItem(position);
}

// Saves the present state first if more than `changeLimit` changes are pending: with 3, the load
// button saves from the fourth change on, while a double click with 2 saves from the third. The
// saving comes before the position check, so it happens even for an unknown sender.
void HDRTimelineDockWidget::GoBackTo(int position, int changeLimit)
{
    if (m_pHost == nullptr)
        return;
    if (m_pHost->ChangeCounter() > changeLimit)
        m_pHost->SaveUndo();
    if (position < 0)
        return;
    // Must be set before the restore: a Reset during it then leaves the tiles standing, and clears
    // the flag again.
    m_bKeepEntriesOnReset = true;
    m_pHost->RestoreTimeline(position);
    CheckOnly(position);
}

void HDRTimelineDockWidget::loadButtonClicked() { GoBackTo(PositionOf(m_vLoadButtons, sender()), 3); }

void HDRTimelineDockWidget::labelDoubleClicked()
{
    const int position = PositionOf(m_vLabels, sender());
    if (position >= 0)
        m_vLabels[position]->SetChecked(true);
    GoBackTo(position, 2);
}

void HDRTimelineDockWidget::labelClicked()
{
    const int position = PositionOf(m_vLabels, sender());
    if (position >= 0)
        CheckOnly(position);
}

void HDRTimelineDockWidget::labelEntered()
{
    const int position = PositionOf(m_vLabels, sender());
    if (position < 0 || m_pHost == nullptr)
        return;
    const QSize size = m_pHost->TimelineImageSize();
    const QRect window = m_pHost->WindowGeometry();
    // Centres the tooltip on the main window, allowing 20 and 30 pixels beyond the image. A window
    // at left 100, 1000 wide, with an image 400 wide gives x = 100 + 500 - 210 = 390.
    const QPoint at(window.left() + window.width() / 2 - (size.width() + 20) / 2,
                    window.top() + window.height() / 2 - (size.height() + 30) / 2);
    QToolTip::showText(at, m_vToolTips[position], m_vLabels[position]);
}

void HDRTimelineDockWidget::labelLeft() {}

// An index that matches no tile, such as -1, unchecks them all.
void HDRTimelineDockWidget::CheckOnly(int index)
{
    for (int i = 0; i < m_vLabels.size(); ++i)
        m_vLabels[i]->SetChecked(i == index);
}

void HDRTimelineDockWidget::SetAllUnselected() { CheckOnly(-1); }

void HDRTimelineDockWidget::SetSelectedByIndex(int index)
{
    if (index >= 0 && index < m_vLabels.size())
        m_vLabels[index]->SetChecked(true);
}

void HDRTimelineDockWidget::Reset()
{
    if (!m_bKeepEntriesOnReset) {
        // Same order as in RemoveTile: the children before their group boxes.
        qDeleteAll(m_vLabels);
        qDeleteAll(m_vLoadButtons);
        qDeleteAll(m_vDeleteButtons);
        qDeleteAll(m_vGroupBoxes);
        m_vLabels.clear();
        m_vLoadButtons.clear();
        m_vDeleteButtons.clear();
        m_vGroupBoxes.clear();
        m_vToolTips.clear();
    }
    // Set back even when the tiles stay; until it is set again the used space counts as negative
    // and the title leaves it out.
    m_iLastIndex = -1;
    m_bKeepEntriesOnReset = false;
    SetTitle();
}

// The sum starts at -1, so empty or missing folders give a negative result, which SetTitle and the
// clean-up treat as unknown. Every call reads all files anew, so its cost grows with the undo
// data.
double HDRTimelineDockWidget::GetUsedHDDMemoryInGB() const
{
    if (m_iLastIndex < 0)
        return -1.0 / 1024.0 / 1048576.0;
    double bytes = -1.0;
    for (int i = 0; i <= m_iLastIndex; ++i)
        for (QDirIterator it(UndoFolder(i), QDirIterator::Subdirectories); it.hasNext();) {
            const QFileInfo info = it.nextFileInfo();
            if (!info.isDir())
                bytes += double(info.size());
        }
    return bytes / 1024.0 / 1048576.0;
}

double HDRTimelineDockWidget::FreeSpaceInGB() const
{
    double total = -1.0, free = -1.0;
    // Held in a variable because the query gets a bare pointer into it.
    const QByteArray path = UserFolder().toLocal8Bit();
    if (s_DiskQuery)
        s_DiskQuery(path.constData(), &total, &free);
    else
        MP_UI_GetDiskSpaceInformationInGB(path.constData(), &total, &free);
    return free;
}

// The count comes from the tiles, the sizes from the disk; a size that cannot be told is left out.
// Three points give, for example, "Timeline - 3 Undo-Einträge - 1.25 GB (80.00 GB verfügbar)".
void HDRTimelineDockWidget::SetTitle()
{
    QString text = m_strTitle;
    const int n = GetEntryAmount();
    if (n >= 1) {
        text += QString::asprintf(" - %d ", n) + (n == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        const double used = GetUsedHDDMemoryInGB();
        if (used > 0)
            text += QString::asprintf(" - %.2f GB ", double(float(used)));
        const double free = FreeSpaceInGB();
        if (free >= 0)
            text += QString::asprintf("(%.2f GB ", double(float(free))) + tr("verfügbar") + ")";
    }
    setWindowTitle(text);
}
