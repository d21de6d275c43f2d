// The gallery and the variant browser: both apply every preset shown in the
// library to the current photo, one after the other. The gallery stores each
// result as a JPEG file beside the source image and writes an HTML page of
// thumbnails; the variant browser shows the results side by side and applies
// the one the user picks.
//
// Gallery file names come from display names: folder separators, drive colons
// and control characters become "_", so every file stays inside the gallery's
// images folder, and the page HTML-escapes names and percent-encodes its links.
#include "postprocessing/presetgallery.h"

#include "app/options.h"
#include "engine/MP_calc.h"
#include "engine/MP_math.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/presetfilterbar.h"
#include "postprocessing/presetpreviews.h"
#include "postprocessing/presetsdocktext.h"
#include "postprocessing/presettilegrid.h"
#include "postprocessing/variantrun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QUrl>

using PresetsDockText::Tr;

namespace {

// Put into the page footer's link as it stands, without escaping, so it must stay free of quotes
// and other HTML characters.
const char* const kPublisherAddress = "http://www.velmora.invalid";

// Works on its own copy and swaps one character for one "_", so the length stays the same: "a/b:c"
// becomes "a_b_c". Two names can end up equal; the number in front of each gallery file name keeps
// the files apart.
QString FileSafe(QString name)
{
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            c = QLatin1Char('_');
    return name;
}

// Everything WriteGalleryPage needs, collected while the images are made. Texts are stored
// unescaped and escaped when written.
struct SGalleryPage {
    QString title;     // product name and edition
    QString category;
    QString images;    // the relative images folder, ending in "/"
    // Bare file names in page order, the source image first. Each must start with a four-character
    // number such as "001_" and end in ".jpg", because the captions are cut out by position.
    QStringList files;
    QString cameraModel;
    // Any value of 0 or below keeps the ISO number off the page.
    int iso = -1;
    QDate date;
};

// Writes the page front to back from the finished list and touches no image file. Images are laid
// out in rows of four, each row being a table of its own.
void WriteGalleryPage(QTextStream& out, const SGalleryPage& page)
{
    auto line = [&out](int indent, const QString& text) { out << QString(indent, QLatin1Char(' ')) << text << "\n"; };
    const auto words = PresetsDockText::Tr;
    const QString title = page.title.toHtmlEscaped();
    line(0, "<!DOCTYPE html>");
    line(4, "<html>");
    line(4, "<font face=\"Arial\">");
    line(4, "<head>");
    // Must agree with the encoding galleryButtonClicked sets on the stream, or umlauts in preset
    // names show up garbled.
    line(8, "<meta charset=\"utf-8\">");
    line(8, "<title>" + title + " - " + words("Gallery") + "</title>");
    line(4, "</head>");
    line(0, QString());
    line(4, "<h1 align=\"center\">" + title + " - " + words("Gallery") + " '" + page.category.toHtmlEscaped() + "'"
                + "</h1>");
    line(4, "<hr>");
    line(0, QString());
    // A model name of fewer than two characters counts as unknown. The camera line then shows the
    // ISO value alone, or is left out if that is missing too.
    const bool model = page.cameraModel.size() > 1;
    if (model || page.iso > 0) {
        QString camera = "<p align=\"center\">" + words("Kamera") + ": ";
        if (model)
            camera += page.cameraModel.toHtmlEscaped();
        if (model && page.iso > 0)
            camera += " - ";
        if (page.iso > 0)
            camera += words("ISO") + " " + QString::number(page.iso);
        line(4, camera + "</p>");
        line(0, QString());
    }
    line(4, "<body bgcolor=\"#bebebe\">");
    for (int i = 0; i < page.files.size(); ++i) {
        if (i % 4 == 0) {
            if (i != 0)
                line(0, QString());
            line(8, "<table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">");
            line(12, "<tr>");
        }
        const QString& file = page.files[i];
        // "/" is exempt from the encoding so that the folder path survives, while a space becomes
        // %20. Quotes and "&" are encoded as well, so the link needs no HTML escaping.
        const QString link = QString::fromUtf8(QUrl::toPercentEncoding(page.images + file, "/"));
        // Drops the four characters of the number and the four of ".jpg": "001_Name.jpg" has 12
        // characters, so 4 are kept from position 4, giving "Name".
        const QString caption = file.mid(4, file.size() - 8);
        line(16, "<td align=\"center\"><a href=\"" + link + "\"><img border=\"0\" src=\"" + link + "\" alt=\""
                     + file.toHtmlEscaped() + "\" width=\"400\"></a>");
        line(20, "<br/> <a href=\"" + link + "\">" + caption.toHtmlEscaped() + "</a>");
        line(16, "</td>");
        // Closes the row after its fourth image or after the last one: six files close a table at
        // i = 3 and at i = 5.
        if (i % 4 == 3 || i == page.files.size() - 1) {
            line(12, "</tr>");
            line(8, "</table>");
        }
    }
    line(4, "</body>");
    line(0, QString());
    line(4, "<hr>");
    line(4, "<p align=\"center\">" + words("created with") + " <a href=\"" + QLatin1String(kPublisherAddress) + "\">"
                + title + " " + QLatin1String(ProgramTexts::kVersionText) + "</a> - "
                + page.date.toString(Qt::TextDate) + "</p>");
    line(0, QString());
    line(0, "</font>");
    line(0, "</html>");
}

} // namespace

HDRPresetGallery::HDRPresetGallery(QWidget* dock, HDRPresetTileGrid* tiles, HDRPresetFilterBar* filter,
                                   HDRPresetPreviews* previews)
    : QObject(dock), m_pDock(dock), m_pTiles(tiles), m_pFilter(filter), m_pPreviews(previews)
{
}

// The result holds positions in PresetGroupBoxes(), not tiles, so it is valid only as long as that
// list keeps its order and length.
QVector<int> HDRPresetGallery::ShownTiles() const
{
    QVector<int> shown;
    if (!m_pDock->isVisible())
        return shown;
    const QVector<HDRPresetGroupBox*>& tiles = m_pTiles->PresetGroupBoxes();
    for (int i = 0; i < tiles.size(); ++i)
        if (tiles[i]->m_bVisible)
            shown.append(i);
    return shown;
}

void HDRPresetGallery::Apply(HDRPresetGroupBox* tile)
{
    m_pTiles->LabelClicked(tile);
    m_pTiles->ScrollToActivePreset();
}

// Applies the shown tiles in turn, saving the result buffer after each, then brings back the
// earlier selection and preview mode and writes the page last, when the list of files is complete.
void HDRPresetGallery::galleryButtonClicked()
{
    PPChain::IHost& chain = PPChain::Host();
    PPPresets::IHost& host = PPPresets::Host();
    const QVector<HDRPresetGroupBox*>& tiles = m_pTiles->PresetGroupBoxes();
    const bool wasPreview = chain.IsPreviewBufferMode();
    // The mode is read again after the question because the call below is a toggle: if preview
    // mode had come on in the meantime, toggling would switch it off.
    if (chain.ConfirmationsEnabled() && !wasPreview
        && chain.Ask(m_pDock, Tr("Vorschaumodus?"), Tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?"))
        && !chain.IsPreviewBufferMode())
        chain.TogglePreviewModeButton();
    // Toggles only if the mode differs from the one found at the start, so it does nothing when
    // the user declined. Both ways out of the function after this point need it.
    auto restorePreview = [&] {
        if (chain.IsPreviewBufferMode() != wasPreview)
            chain.TogglePreviewModeButton();
    };
    const QString folder = host.AskFolder(m_pDock, Tr("Speicherpfad auswählen"), host.DialogStartFolder());
    if (folder.isEmpty()) {
        restorePreview();
        return;
    }
    const QDateTime now = host.Now();
    // The colons are removed before FileSafe sees them, so 14:05:09 becomes 140509 and not
    // 14_05_09.
    const QString galleryName = FileSafe(ProgramTexts::Name() + " Gallery "
                                         + QString::asprintf("%04d%02d%02d", now.date().year(), now.date().month(),
                                                             now.date().day())
                                         + "_" + now.time().toString(Qt::TextDate).remove(QLatin1Char(':')));
    const QString galleryFolder = folder + "/" + galleryName + "/";
    // The loop below runs events, and a preview timer still active would calculate thumbnails
    // between two gallery images.
    m_pPreviews->StopAllPreviews();
    MP_UI_SetShowPreviewGenerationMode(2);
    // Clears a key press left from before, which would otherwise bring up the cancel question
    // after the first image.
    MP_UI_SetKeyPressedMode(0);
    HDRPresetGroupBox* selectedBefore = m_pTiles->LastHighlighted();
    // Fixed before the loop, so the selection of presets and the progress total do not change
    // while events run.
    const QVector<int> shown = ShownTiles();

    SGalleryPage page;
    page.title = ProgramTexts::Name() + " " + ProgramTexts::Edition();
    page.category = m_pFilter->GetActiveCategoryName();
    if (page.category.size() < 2)
        page.category = QStringLiteral("gallery");
    // The category becomes both a folder name and the name of the HTML file, so it is cleaned
    // before either path is built.
    page.category = FileSafe(page.category);
    page.images = "images/" + page.category + "/";
    page.date = now.date();
    host.CameraInfo(page.cameraModel, page.iso);
    const QString images = galleryFolder + page.images;
    QDir().mkpath(images);
    // Number 000 belongs to the source image; the presets follow from 001, which is why the loop
    // uses n + 1.
    page.files.append("000_" + FileSafe(Tr("Originalbild")) + ".jpg");
    int width = 0, height = 0;
    if (unsigned short* master = host.MasterBuffer(&width, &height))
        host.SaveImage(images + page.files.first(), master, width, height);

    MP_UI_SetPreviewGenerationProgressTime(0.0f);
    const double start = MP_UI_GetActualTime();
    // Seconds spent in the cancel question, kept out of the reported time: 60 seconds after the
    // start with 15 spent answering are reported as 45.
    double paused = 0.0;
    for (int n = 0; n < shown.size(); ++n) {
        // Counts finished presets: with eight shown, the third one starts at 2 / 8 = 0.25.
        MP_UI_SetPreviewGenerationProgress(float(n) / float(shown.size()));
        HDRPresetGroupBox* tile = tiles[shown[n]];
        Apply(tile);
        page.files.append(QString::asprintf("%03d_", n + 1)
                          + FileSafe(tile->PostProcessing()->GetDisplayNameWithCategory()) + ".jpg");
        // Fetched anew for each preset, after Apply, together with its size. A null buffer writes
        // no file.
        if (unsigned short* result = host.ResultBuffer(&width, &height))
            host.SaveImage(images + page.files.last(), result, width, height);
        // Gives the window a chance to repaint and to take in the key press tested below.
        QCoreApplication::processEvents();
        MP_UI_SetPreviewGenerationProgressTime(float(MP_UI_CalcTimeDifference(start) - paused));
        if (MP_UI_GetKeyPressedMode()) {
            const double asked = MP_UI_GetActualTime();
            MP_UI_SetShowPreviewGenerationMode(0);
            // Confirming only ends the loop. The images made so far are kept, and the page is
            // still written with them.
            if (chain.Ask(m_pDock, Tr("Berechnung abbrechen?"),
                          Tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
                break;
            // Without this reset the same key press would ask again after the next image.
            MP_UI_SetKeyPressedMode(0);
            MP_UI_SetShowPreviewGenerationMode(2);
            paused += MP_UI_CalcTimeDifference(asked);
        }
    }

    MP_UI_SetShowPreviewGenerationMode(0);
    // Events ran during the loop, so the tile is looked up in the current list first; contains
    // compares the pointer without following it.
    if (selectedBefore && tiles.contains(selectedBefore))
        Apply(selectedBefore);
    restorePreview();
    // Comes after the selection and preview mode are back, and restarts the thumbnails stopped
    // above.
    m_pPreviews->CreateAllPreviews(true);
    // Lies next to the "images" folder, which the relative links in the page start from.
    const QString pagePath = galleryFolder + page.category + ".html";
    QFile file(pagePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        // The stream ends with this block and writes out its buffered text before the page is
        // opened.
        QTextStream out(&file);
        out.setEncoding(QStringConverter::Utf8);
        WriteGalleryPage(out, page);
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(pagePath));
}

void HDRPresetGallery::presetBrowserButtonClicked()
{
    PPChain::IHost& chain = PPChain::Host();
    PPPresets::IHost& host = PPPresets::Host();
    const QVector<HDRPresetGroupBox*>& tiles = m_pTiles->PresetGroupBoxes();
    const QVector<int> shown = ShownTiles().mid(0, VariantRun::kMaxVariants);
    // Also reached when the dock is hidden, since ShownTiles is empty then.
    if (shown.isEmpty()) {
        host.Inform(m_pDock, Tr("Leere Auswahl"), Tr("Aktuell sind keine Voreinstellungen ausgewählt"), false);
        return;
    }
    // Exactly 100 presets start without a question; 101 ask. Up to here nothing has been changed,
    // so returning needs no clean-up.
    if (chain.ConfirmationsEnabled() && shown.size() > 100
        && !chain.Ask(
            m_pDock, Tr("Viele Bilder zur Berechnung"),
            Tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?")))
        return;
    IVariantBrowser* browser = host.VariantBrowser();
    if (!browser)
        return;
    m_pPreviews->StopAllPreviews();
    HDRPresetGroupBox* selectedBefore = m_pTiles->LastHighlighted();

    VariantRun::SRun run;
    run.count = shown.size();
    // Position within the shown presets, not within all tiles: with tiles 2, 5 and 7 shown and
    // tile 5 selected it is 1. It is -1 if nothing is selected or the selected tile is not among
    // them.
    run.reference = selectedBefore ? shown.indexOf(tiles.indexOf(selectedBefore)) : -1;
    // The k passed to these callbacks counts shown presets, and shown[k] leads to the tile. They
    // capture local variables by reference, so they must not be called after this function
    // returns.
    run.compute = [&](int k) { Apply(tiles[shown[k]]); };
    run.caption = [&](int k) { return tiles[shown[k]]->PostProcessing()->GetDisplayNameWithCategory(); };
    run.result = [&host](int* w, int* h) -> const unsigned short* { return host.ResultBuffer(w, h); };
    bool applied = false;
    run.apply = [&](int k) {
        // Closed without a choice, the preset selected before comes back; with none
        // selected before there is nothing to re-apply.
        HDRPresetGroupBox* tile = k >= 0 ? tiles[shown[k]] : selectedBefore;
        if (tile && tiles.contains(tile))
            Apply(tile);
        // Set even when no tile was applied: it records that the browser reported back, not that a
        // preset was chosen.
        applied = true;
    };
    VariantRun::Run(run, *browser);
    // A hidden dock gets no restart, as the preview tick does no work while the dock is invisible.
    if (applied && m_pDock->isVisible())
        m_pPreviews->CreateAllPreviews(true);
}
