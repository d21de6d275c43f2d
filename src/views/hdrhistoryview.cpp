/*
 * Reads the work history whenever the view is shown, filters it by age and paints the image or
 * project list as a carousel, frame by frame. showEvent fills the full lists through resetData,
 * and filterEntryLists derives the visible lists and their end positions. Dragging, keys and the
 * position bar only move a target; DrawFrame calls Animate, which eases the position towards it.
 * While drawing, DrawFrame also records the entry under the pointer and the area of the position
 * bar. doubleClick and mousePressed read these records, so they act on the last frame drawn.
 */
#include "views/hdrhistoryview.h"

#include "app/ShortcutHelper.h"
#include "engine/MP_calc.h"
#include "pipeline/drawfont.h"
#include "widgets/GUI_Controls.h"

#include <QDate>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>
#include <tuple>

namespace {

// The lower bound wins over an upper bound below it, so an empty list (end -1)
// clamps to 0.
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

constexpr float kTwoPi = 6.28318531f;

} // namespace

// Until SetSafetyPrompts replaces the default, clearing asks first. The zone starts with its top
// at INT_MAX, so mousePressed rejects each press until a frame has drawn the position bar.
HDRHistoryView::HDRHistoryView(QWidget* parent)
    : HDRViewerDialog(HDRViewerScrollArea::Kind::History, tr("History Viewer"), parent),
      m_History(CWorkHistory::DefaultFolder()), m_SafetyPrompts([] { return true; }),
      m_iZoneLeft(INT_MAX), m_iZoneTop(INT_MAX)
{
    const auto button = [this](const QString& text, int width, const char* tip) {
        auto* b = new QPushButton(text, this);
        b->setFixedSize(width, 34);
        b->setToolTip(ViewerFrame::Tooltip(tr(tip)));
        return b;
    };
    auto* top = new QHBoxLayout;
    m_pViewLayout->insertLayout(0, top);
    top->addWidget(new QLabel(this), 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pImageButton = button(tr("Bilder"), 146, "tooltip Histoyview ImageButton");
    m_pImageButton->setCheckable(true);
    m_pImageButton->setChecked(true);
    top->addWidget(m_pImageButton, 0, Qt::AlignRight);
    m_pProjectButton = button(tr("Projekte"), 146, "tooltip Histoyview ProjectButton");
    m_pProjectButton->setCheckable(true);
    top->addWidget(m_pProjectButton, 0, Qt::AlignLeft);
    m_pDaysBackBox = new GUI::CComboBox(this);
    m_pDaysBackBox->setFixedSize(130, 34);
    m_pDaysBackBox->setToolTip(ViewerFrame::Tooltip(tr("Tooltip History Daysback")));
    m_pDaysBackBox->setMaxVisibleItems(20);
    const std::pair<const char*, const char*> items[] = {{"heute", "HistoryDays_1"},    {"1 Woche", "HistoryDays_7"},
                                                         {"1 Monat", "HistoryDays_30"}, {"3 Monate", "HistoryDays_90"},
                                                         {"1 Jahr", "HistoryDays_365"}, {"alle", "HistoryDays_all"}};
    for (const auto& [label, icon] : items)
        m_pDaysBackBox->addItem(QIcon::fromTheme(icon, QIcon()), "  " + tr(label));
    // Selects "alle". The box is filled and set before its signal is connected, so no filtering
    // runs during construction.
    m_pDaysBackBox->setCurrentIndex(5);
    top->addWidget(m_pDaysBackBox, 0, Qt::AlignRight);
    connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    connect(m_pDaysBackBox, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);

    connect(m_pScrollArea, &HDRViewerScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pScrollArea, &HDRViewerScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pScrollArea, &HDRViewerScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pScrollArea, &HDRViewerScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);

    auto* bottom = new QHBoxLayout;
    m_pViewLayout->addLayout(bottom);
    m_pClearButton = button(tr("History löschen"), 136, "tooltip History löschen");
    m_pAutomaticButton = button(tr("Automatisch"), 136, "tooltip History automatisch");
    m_pAutomaticButton->setCheckable(true);
    m_pExitButton = button(tr("History Exit"), 136, "tooltip Historyview verlassen");
    bottom->addWidget(m_pClearButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addWidget(m_pAutomaticButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pClearButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);
    ClearImageCache();
}

bool HDRHistoryView::IsImages() const { return m_pImageButton->isChecked(); }

void HDRHistoryView::showEvent(QShowEvent* e)
{
    // The lists must be rebuilt before the frame timer starts, or the first frames would draw the
    // entries of the previous showing.
    resetData();
    MeasureFramePeriod();
    StartFrameTimer();
    QDialog::showEvent(e);
}

// Keeps the positions of both lists, so the view reopens where it was left unless ResetPosition
// marked a list. The chosen entry is cleared, so that a view closed without a choice doesn't
// return the one from the last showing.
void HDRHistoryView::resetData()
{
    m_strCaption.clear();
    m_fCaptionOpacity = 0.0f;
    m_iZoneLeft = m_iZoneTop = INT_MAX;
    m_iZoneRight = m_iZoneBottom = 0;
    m_strHovered.clear();
    m_strChosen.clear();
    m_AllImages.clear();
    m_AllProjects.clear();
    m_History.CreateHistoryLists(&m_AllProjects, &m_AllImages, true, true, true);
    // Called directly, because the box keeps its index between showings and so emits no signal.
    daysBackIndexChanged();
    m_pAutomaticButton->setChecked(false);
    // Just past phase 0, so a tour starts next to the last entry: (cos(0.0628) + 1) / 2 is about
    // 0.999 of the end position.
    m_fAutomaticPhase = 0.01f;
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "History Viewer initialized... \nImage Entries found: " << m_FilteredImages.size()
                  << "\nProject Entries found: " << m_FilteredProjects.size() << std::endl;
}

int HDRHistoryView::DaysBack(int index)
{
    static constexpr int days[] = {0, 7, 30, 90, 365};
    // An index outside the table, such as 5 for "alle" or -1 for no selection, gives kAllDays.
    return index >= 0 && index < 5 ? days[index] : kAllDays;
}

void HDRHistoryView::daysBackIndexChanged() { filterEntryLists(DaysBack(m_pDaysBackBox->currentIndex())); }

// Ages are differences of whole calendar days. With 7, an entry from seven days ago stays and one
// from eight days ago goes; with 0, yesterday's entry goes. An entry dated in the future has a
// negative age and is kept.
void HDRHistoryView::filterEntryLists(int days)
{
    const qint64 today = QDate::currentDate().toJulianDay();
    const auto filter = [&](const QStringList& all, QStringList& kept) {
        kept.clear();
        for (const QString& path : all)
            if (qint64(days) >= today - CWorkHistory::GetHistoryEntryJulianDay(path))
                kept << path;
    };
    filter(m_AllImages, m_FilteredImages);
    filter(m_AllProjects, m_FilteredProjects);
    // Positions count in entries from 0, so five entries end at 4 and an empty list at -1.
    m_fImageEnd = float(m_FilteredImages.size()) - 1.0f;
    m_fProjectEnd = float(m_FilteredProjects.size()) - 1.0f;
    // A list not yet placed starts a quarter entry before its end and slides onto it.
    const auto place = [](float& pos, float& target, float end) {
        // A negative position marks a list not yet placed. With five entries it starts at 3.75
        // with target 4; with one entry both become 0.
        if (pos < 0.0f) {
            pos = Clamp(end - 0.25f, 0.0f, end);
            target = Clamp(end, 0.0f, end);
        }
        // A narrower filter can leave the old position past the new end: 15 becomes 9 when only
        // ten entries remain.
        pos = Clamp(pos, 0.0f, end);
        target = Clamp(target, 0.0f, end);
    };
    place(m_fImagePosition, m_fImageTarget, m_fImageEnd);
    place(m_fProjectPosition, m_fProjectTarget, m_fProjectEnd);
    m_pImageButton->setText(tr("Bilder") + QString::asprintf(" (%d)", int(m_FilteredImages.size())));
    m_pProjectButton->setText(tr("Projekte") + QString::asprintf(" (%d)", int(m_FilteredProjects.size())));
}

// Clamps both lists, whichever is active. The position itself is kept in range by Animate.
void HDRHistoryView::ClampTargets()
{
    m_fImageTarget = Clamp(m_fImageTarget, 0.0f, m_fImageEnd);
    m_fProjectTarget = Clamp(m_fProjectTarget, 0.0f, m_fProjectEnd);
}

// A click has already toggled the checkable button when this runs. Setting it again keeps a second
// click from switching it off, so that exactly one of the two buttons stays checked. IsImages
// looks only at the image button.
void HDRHistoryView::imageButtonClicked()
{
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    ClampTargets();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pProjectButton->setChecked(true);
    m_pImageButton->setChecked(false);
    ClampTargets();
}

// The int casts truncate towards zero, so toPrev from 0.3 stays at 0.
void HDRHistoryView::toNext()
{
    // Goes to the next whole entry: both 2 and 2.4 lead to 3.
    Target() = float(int(Target() + 1.0f));
    ClampTargets();
}

void HDRHistoryView::toPrev()
{
    // Subtracting 0.51 takes a whole position one entry back, 3 to 2, and lets a target past the
    // middle snap to its own entry, 2.7 to 2.
    Target() = float(int(Target() - 0.51f));
    ClampTargets();
}

void HDRHistoryView::nextPage()
{
    // A page is three entries: from 5 to 8 here, and from 5 to int(2.49) = 2 in previousPage.
    Target() = float(int(Target() + 3.0f));
    ClampTargets();
}

void HDRHistoryView::previousPage()
{
    Target() = float(int(Target() - 2.51f));
    ClampTargets();
}

void HDRHistoryView::toStart() { Target() = 0.0f; }

void HDRHistoryView::toEnd() { Target() = End(); }

void HDRHistoryView::cursorDrag(qint32 iDeltaX, qint32)
{
    // The tour has to stop first, because Animate would overwrite the target in the next frame.
    m_pAutomaticButton->setChecked(false);
    // A drag of 350 pixels moves the target by 1.5 entries, so 70 pixels give 0.3.
    Target() += float(iDeltaX) / 350.0f * 1.5f;
    ClampTargets();
}

void HDRHistoryView::mousePressed(qint32 iPosX, qint32 iPosY)
{
    // Only the height decides whether the press hit the bar; the horizontal position is clamped to
    // the bar's ends below.
    if (iPosY < m_iZoneTop || iPosY > m_iZoneBottom)
        return;
    m_pAutomaticButton->setChecked(false);
    const int count = int(IsImages() ? m_FilteredImages.size() : m_FilteredProjects.size());
    const float span = float(m_iZoneRight - m_iZoneLeft);
    const float at = span != 0.0f ? std::clamp(float(iPosX - m_iZoneLeft) / span, 0.0f, 1.0f) : 0.0f;
    // The target may fall between two entries: with eleven entries a press at three quarters of
    // the width gives 7.5.
    Target() = float(count - 1) * at;
}

void HDRHistoryView::doubleClick()
{
    // Takes the entry found while the last frame was drawn. A double click beside the pictures
    // copies an empty string, and the view stays open.
    m_strChosen = m_strHovered;
    if (!m_strChosen.isEmpty()) {
        m_pAutomaticButton->setChecked(false);
        close();
    }
}

void HDRHistoryView::clearClicked()
{
    // The first function decides whether to ask at all; when it is unset or returns false, the
    // history is deleted at once. The second one, if set, answers in place of the message box.
    if (m_SafetyPrompts && m_SafetyPrompts()) {
        const bool yes = m_ClearQuestion ? m_ClearQuestion() : [this] {
            HDRMessageBox box(this, QMessageBox::Question, tr("History löschen?"),
                              tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
            box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
            box.SetYesIsStandardButton();
            box.exec();
            return box.YesClicked();
        }();
        if (!yes)
            return;
    }
    m_History.HistoryClearAll();
    // The cache is keyed by thumbnail path and would otherwise keep finding pictures of deleted
    // entries.
    ClearImageCache();
    close();
}

// The mark takes effect at the next filterEntryLists, which each showing runs. A frame drawn
// before that would clamp the active list's mark to 0 and lose it.
void HDRHistoryView::ResetPosition(bool project) { (project ? m_fProjectPosition : m_fImagePosition) = -1.0f; }

void HDRHistoryView::CreateShortcuts(CShortcutHelper* helper)
{
    static const std::pair<const char*, void (HDRHistoryView::*)()> table[] = {
        {"previousPage", &HDRHistoryView::previousPage}, {"nextPage", &HDRHistoryView::nextPage},
        {"toStart", &HDRHistoryView::toStart},           {"toEnd", &HDRHistoryView::toEnd},
        {"toPrev", &HDRHistoryView::toPrev},             {"toNext", &HDRHistoryView::toNext}};
    ConnectShortcuts(helper, "HistoryViewer", table);
}

// Free slots have empty keys, so an empty path would match a free slot. Callers need a real path.
int HDRHistoryView::GetImageCacheIndex(const QString& path) const
{
    for (int i = kCacheSlots - 1; i >= 0; --i)
        if (m_CacheKeys[size_t(i)] == path)
            return i;
    return -1;
}

// Returns the slot that already holds the path, else the lowest free one. When all 500 are taken,
// slots are overwritten in turn from 0 to 499 and round again, regardless of how recently they
// were used.
int HDRHistoryView::AddImageToCache(const QString& path)
{
    if (const int slot = GetImageCacheIndex(path); slot >= 0)
        return slot;
    int slot = -1;
    for (int i = 0; i < kCacheSlots && slot < 0; ++i)
        if (m_CacheKeys[size_t(i)].isEmpty())
            slot = i;
    if (slot < 0) {
        slot = m_iNextCacheSlot;
        m_iNextCacheSlot = (m_iNextCacheSlot + 1) % kCacheSlots;
    }
    m_Cache[size_t(slot)] = QImage();
    m_Cache[size_t(slot)].load(path);
    // The key is stored even when loading failed. The slot then holds a null image, which
    // DrawCarousel skips, and the file isn't read again in each frame.
    m_CacheKeys[size_t(slot)] = path;
    return slot;
}

// Only the keys are emptied. The images keep their memory until their slots are filled again.
void HDRHistoryView::ClearImageCache()
{
    for (QString& key : m_CacheKeys)
        key = QString();
    m_iNextCacheSlot = 0;
}

// At a width of 840 a title may have 60 characters; a longer one keeps 28 from each end around "
// ... ". Very narrow views still keep three from each end.
QString HDRHistoryView::ShortenTitle(const QString& title, int viewWidth)
{
    if (title.size() <= viewWidth / 14)
        return title;
    const int n = std::max(3, viewWidth / 28 - 2);
    return title.left(n) + " ... " + title.right(n);
}

void HDRHistoryView::Animate()
{
    const float p = m_fFramePeriod;
    const float end = End();
    if (m_pAutomaticButton->isChecked()) {
        // Swings from the last entry (phase 0) to the first (0.5) and back.
        Target() = end * (std::cos(kTwoPi * m_fAutomaticPhase) + 1.0f) / 2.0f;
        // Dividing by the end position keeps the speed per entry alike for short and long lists.
        // At frame period 30 and end 10 the phase grows by 0.0007, so a full swing takes about
        // 1430 frames. The lower bound of 1 avoids dividing by 0 or -1 for lists with one entry or
        // none.
        m_fAutomaticPhase += (p / 30.0f * 0.007f) / std::max(1.0f, end);
        if (m_fAutomaticPhase > 1.0f)
            m_fAutomaticPhase -= 1.0f;
    }
    // At frame period 30 a tenth of the remaining way is covered per frame: from 0 towards 4 the
    // position goes to 0.4, then 0.76. The factor grows with the period, so slow frames take
    // larger steps; the clamp below catches an overshoot at the list's ends.
    Position() += (Target() - Position()) * p / 30.0f * 0.1f;
    Position() = Clamp(Position(), 0.0f, end);
}

bool HDRHistoryView::DrawFrame(QImage& frame)
{
    const int W = m_iViewWidth, H = m_iViewHeight;
    Animate();
    const float P = Position();
    const QStringList& list = IsImages() ? m_FilteredImages : m_FilteredProjects;

    const int half = H / 2;
    for (int y = 0; y < H; ++y) {
        // The upper half is an even dark grey of 23, and the lower half brightens towards 127 at
        // the bottom. The bound of 1 avoids a division by zero in a view one pixel high.
        const int grey = y < half ? 23 : 23 + int(float(y - half) * 104.0f / float(std::max(1, half)));
        // Rows are filled as QRgb values, so the frame must have 32 bits per pixel and at least
        // the view's width and height.
        auto* row = reinterpret_cast<QRgb*>(frame.scanLine(y));
        std::fill(row, row + W, qRgb(grey, grey, grey));
    }
    QPainter painter(&frame);
    // Must be emptied before DrawCarousel looks for the entry under the pointer, or an entry the
    // pointer has left would stay selectable.
    m_strHovered.clear();
    DrawCarousel(painter, P, list);
    if (list.isEmpty()) {
        painter.setOpacity(1.0);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        QFont font = DrawFont::Font(24);
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(QColor(255, 255, 255, 240));
        painter.drawText(QRect(0, int(H * 0.45), W, int(H * 0.1)), Qt::AlignCenter, tr("keine Einträge gefunden"));
    }
    DrawPositionBar(painter, P, int(list.size()));
    return true;
}

void HDRHistoryView::DrawCarousel(QPainter& painter, float P, const QStringList& list)
{
    const float W = float(m_iViewWidth), H = float(m_iViewHeight);
    const QPoint mouse = m_pScrollArea->CurrentPosition();
    int hoveredIndex = -1;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Up to eleven entries around the position are drawn, from left to right, so a later entry
    // paints over an earlier one where they overlap.
    for (int k = -5; k <= 5; ++k) {
        const int i = int(P) + k;
        if (i < 0 || i >= list.size())
            continue;
        // A thumbnail is read from disk when it first comes into range; later frames find it in
        // the cache.
        const QImage& image = m_Cache[size_t(AddImageToCache(CWorkHistory::ThumbnailPath(list[i])))];
        if (image.isNull())
            continue;
        // Entries lie a sixth of the width apart, and the fraction of P shifts them all. At width
        // 1200 and P = 3.25, entry 3 gets x0 = 600 - 0.25 * 200 = 550.
        const float x0 = (float(k) - (P - std::floor(P))) * W / 6.0f + W / 2.0f;
        const float v = x0 - W / 2.0f;
        // Falls from 1 in the middle to 0 at the side edges and turns negative beyond. It drives
        // the spacing, height, size and opacity below.
        const float D = 1.0f - (2.0f * v / W) * (2.0f * v / W);
        // Spreads the entries around the centre: at width 1200 an x0 of 800 has D = 0.89 and moves
        // to about 889.
        const float x = x0 + v * D / 2.0f;
        // The lower edge of the picture: 65% of the height in the middle, rising to 50% at the
        // sides.
        const float y = H / 2.0f + 0.15f * H * D;
        // Evens out the visual size of different shapes against 4:3. A 3:4 portrait is enlarged by
        // about 1.15, a 2:1 panorama reduced to about 0.90.
        const float O = std::clamp(std::pow(1.3333334f / (float(image.width()) / float(image.height())), 0.25f), 0.5f, 1.5f);
        // The lower bound keeps the factor positive for entries beyond the side edges, where D is
        // negative; they shrink to almost nothing.
        const float E = std::clamp(W / 3000.0f * 2.59f * O * D, 0.001f, 999.0f);
        const QImage scaled = image.scaled(int(float(image.width()) * E), int(float(image.height()) * E),
                                           Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const float sw = float(scaled.width()), sh = float(scaled.height());
        float opacity = 0.75f - 0.7f * (1.0f - D);
        if (float(mouse.x()) >= x - sw / 2.0f && float(mouse.x()) < x + sw / 2.0f && float(mouse.y()) >= y - sh &&
            float(mouse.y()) < y) {
            // Where pictures overlap under the pointer, the last one drawn wins, which is also the
            // one on top.
            m_strHovered = list[i];
            hoveredIndex = i;
            opacity = 1.0f;
        }
        painter.setOpacity(opacity);
        painter.drawImage(QPoint(int(x - sw / 2.0f), int(y - sh)), scaled);
        // The reflection is flipped, squeezed to half height and very faint: opacity 0.09 in the
        // middle, 0.005 at the sides.
        painter.setOpacity(0.09 - 0.085 * (1.0 - D));
        painter.drawImage(QPoint(int(x - sw / 2.0f), int(y + 40.0f * D)),
                          scaled.scaled(int(sw), int(sh * 0.5f)).mirrored(false, true));
    }
    if (hoveredIndex < 0) {
        // Forgetting the caption makes the text fade in from zero again, even when the pointer
        // returns to the same entry.
        m_strCaption.clear();
        m_fCaptionOpacity = 0.0f;
    } else {
        DrawEntryText(painter, m_strHovered, hoveredIndex, int(list.size()));
    }
}

void HDRHistoryView::DrawEntryText(QPainter& painter, const QString& entry, int index, int count)
{
    const int W = m_iViewWidth, H = m_iViewHeight;
    QString title = CWorkHistory::GetHistoryEntryProjectPath(entry);
    if (title.isEmpty()) {
        // Without a project path the first file names the entry, and further images are counted:
        // three images give " (+2)". An empty file list yields an empty title.
        title = CWorkHistory::GetHistoryEntryFilePaths(entry).value(0);
        const int images = CWorkHistory::GetHistoryEntryImages(entry);
        if (images > 1)
            title += QString::asprintf(" (+%d)", images - 1);
    }
    title = ShortenTitle(title, W);
    if (title == m_strCaption) {
        // The text is fully visible once the frame durations add up to 200, for instance after ten
        // frames of 20.
        m_fCaptionOpacity = std::clamp(m_fCaptionOpacity + 0.005f * m_pLabel->m_fFrameDuration, 0.0f, 1.0f);
    } else {
        m_strCaption = title;
        m_fCaptionOpacity = 0.0f;
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(m_fCaptionOpacity);
    QFont font = DrawFont::Font(W / 240 + 12);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 240));
    const auto line = [&](double factor, const QString& text) {
        painter.drawText(QRect(0, int(H * factor), W - 1, int(H * 0.05)), Qt::AlignCenter, text);
    };
    line(0.08, title);
    line(0.03, tr("Eintrag") + QString::asprintf(" %d / %d", index + 1, count));
    const int w = CWorkHistory::GetHistoryEntryWidth(entry), h = CWorkHistory::GetHistoryEntryHeight(entry);
    // Entries without a known size get no resolution line. 6000 x 4000 shows as 24.00 megapixels.
    if (w > 0 && h > 0)
        line(0.13, tr("Auflösung") + QString::asprintf(": %d x %d ", w, h) +
                       QString::asprintf(" - %.2f ", double(w) * double(h) / 1000000.0) + tr("Megapixel"));
    const QString camera = CWorkHistory::GetHistoryEntryCameraData(entry);
    if (!camera.isEmpty() && !camera.contains("unknown", Qt::CaseInsensitive))
        line(0.85, tr("Kameradaten") + ": " + camera);
    line(0.9, tr("Hinzugefügt") + ": " + CWorkHistory::GetHistoryEntryTimeDate(entry));
}

void HDRHistoryView::DrawPositionBar(QPainter& painter, float P, int count)
{
    const int W = m_iViewWidth, H = m_iViewHeight;
    const int lineY = int(H * 0.98);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QColor(255, 255, 255, 240));
    painter.setBrush(QColor(255, 255, 255, 240));
    painter.setOpacity(0.5);
    painter.drawLine(0, lineY, W, lineY);
    painter.setOpacity(1.0);
    // The marker needs at least two entries, since count - 1 is the divisor. At width 811,
    // position 2 of five entries lands at 800 * 2 / 4 + 1 = 401.
    if (count > 1)
        painter.drawEllipse(int(float(W - 11) * P / float(count - 1)) + 1, lineY - 3, 6, 6);
    // Stored for mousePressed. The zone is much taller than the thin line so that it is easy to
    // hit: at height 1000 it reaches from 950 to 1010.
    m_iZoneLeft = 0;
    m_iZoneTop = int(H * 0.96) - 10;
    m_iZoneRight = W;
    m_iZoneBottom = H + 10;
}
