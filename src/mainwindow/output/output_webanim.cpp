// The web animation: fourteen before/after JPEG frames in "ImageSequence/" and a
// page whose script shows them one a second in an endless loop. The frame
// pieces here are shared with the movie (output_video.cpp).
#include "mainwindow/output/output_anim.h"

#include "app/hdrprogresswindow.h"
#include "engine/MP_calc.h"
#include "engine/MP_preview.h"
#include "mainwindow/output/outputhost.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <new>

namespace Output {

namespace {

// Looks the text up in one fixed translation context; texts that belong to another context, such
// as the progress title, call translate directly with that context's name.
QString Tr(const char* text) { return QCoreApplication::translate("OutputExport", text); }

// The page as the browser gets it; the placeholders are filled by WebPageText.
const char* const kPage = R"page({DOCTYPE}
{HTML}
<head>
 <title>{TITLE}</title>
<SCRIPT language="JavaScript">;
var DelayMs = 1000;
var AnimationArr = new Array ();
    AnimationArr[0] = new Array ();
    AnimationArr[0][1] = 14;
    AnimationArr[0][2] = 0;
    AnimationArr[0][3] = null;
function StartAnimation() {
    for (var i = 0; i < AnimationArr.length; i++)
        Next(i);
}
function ShowImage(idx) {
    var ImageAnimator = window.document.getElementById("Animation");
    var CurrentImage = window.document.getElementById("FP" + AnimationArr[0][2]);
    ImageAnimator.onload = NextImage;
    ImageAnimator.src = CurrentImage.src;
}
function Next(idx) {
    AnimationArr[idx][2]++;
    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)
        AnimationArr[idx][2] = 0;
    ShowImage(idx);
}
function NextImage(idx) {
    if (isNaN(parseInt(idx)))
        idx = 0;
    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);
}
</SCRIPT>
<style>
    BR.clear {
        height: 2px;
        font-size: 2px;
        clear: both;
    }
    #LoadAllImages {
        display: none;
    }
    #ImageStart {
        float: left;
        margin: 0 0px;
        padding: 3px;
        border: 3px solid #808080;
    }
    #resolution {
        float: left;
        margin: 0 0px;
        padding: 3px;
        border: 3px solid #808080;
        display: none;
    }
</style>
</head>
<body bgcolor="#272727">
<font face=Arial,Verdana>
{HEADER}<div id="frame">
 <br class="clear" />
 <div id="content">
  <br class="clear"/>
  <div id="images-container">
    <div id='ImageStart'><img src="ImageSequence/0000.jpg" id="Animation" align="left" valign="top" /></div>
    <div id='resolution'><img src="ImageSequence/0000.jpg" /></div>
    <br class="clear"/>
  </div>
 <br class="clear"/>
 </div>
 <br class="clear"/>
</div>
<div id="LoadAllImages">{IMAGES}</div>
 <font size="4" color="#cfcfcf">{DATE}, {TIME}</font></br></br>
 <font size="5" color="#cfcfcf">{CREATED} <a href="{HOME}">{TITLE}</a></font></br>
</font>
</body>
<SCRIPT language="JavaScript">
    window.onload = function() {TAB}{
        StartAnimation();
    }
</SCRIPT>
</html>
)page";

} // namespace

// An explicit width wins and is not capped, so it may also enlarge. Without one, a portrait image
// is limited to 1024 rows and anything else to 1280 columns; smaller images keep their size. For
// example 3000x2000 gives 1280x853, and 2000x3000 gives 682x1024.
QSize WebFrameSize(int width, int height, int frameWidth)
{
    if (width <= 0 || height <= 0)
        return {};
    // The product is formed in 64 bits because height times width can exceed an int. The lower
    // bound of 1 keeps an extremely flat image from getting zero rows.
    if (frameWidth > 0)
        return {frameWidth, std::max(1, int(qint64(height) * frameWidth / width))};
    if (width < height && height > 1024)
        return {std::max(1, int(qint64(width) * 1024 / height)), 1024};
    if (width > 1280)
        return {1280, std::max(1, int(qint64(height) * 1280 / width))};
    return {width, height};
}

// Fits the frame into 800x600 with the aspect kept: the width is settled first, then a height
// above 600 shrinks both. 3000x2000 gives 800x533; 2000x3000 starts as 800x1200 and ends as
// 400x600.
QSize VideoFrameSize(int width, int height, int frameWidth)
{
    if (width <= 0 || height <= 0)
        return {};
    qint64 wo = 800, ho = qint64(height) * 800 / width;
    if (frameWidth > 0) {
        wo = frameWidth;
        ho = qint64(height) * frameWidth / width;
        // A request above 800 ends at the same size as the default, apart from rounding: 1200 for
        // a 3000x2000 image gives 1200x800, then 800x533.
        if (frameWidth > 800) {
            ho = ho * 800 / frameWidth;
            wo = 800;
        }
    }
    if (ho > 600) {
        // The width must be scaled while ho still holds the old height; after the next line the
        // ratio would be 1.
        wo = wo * 600 / ho;
        ho = 600;
    }
    // Integer division can reach zero at extreme shapes: 10x10000 gives a width of 800 * 600 /
    // 800000 = 0, which is raised to 1 here.
    return {int(std::clamp<qint64>(wo, 1, 800)), int(std::max<qint64>(ho, 1))};
}

// Frame 0 is wholly unprocessed, 1 to 4 wipe the result in from the left, 5 to 9 hold it, and 10
// to 13 wipe the unprocessed image back in from the left, so the step from 13 to 0 continues the
// loop. The three buffers hold width * height * 3 values, and out must not overlap the sources.
void ComposeFrame(const unsigned short* unprocessed, const unsigned short* result, int width, int height, int frame,
                  unsigned short* out)
{
    // Left part (columns 0 .. s-1) and right part (s .. w-1) of the wipe.
    const unsigned short* left = unprocessed;
    const unsigned short* right = unprocessed;
    qint64 s = 0;
    if (frame >= 1 && frame <= 4) {
        left = result;
        // The edge moves by a fifth of the width per frame: at width 1000, frame 2 has s = 400, so
        // columns 0 to 399 show the result.
        s = qint64(frame) * width / 5;
    } else if (frame >= 5 && frame <= 9) {
        right = result;
    } else if (frame >= 10) {
        right = result;
        // Counting restarts at 9, so frame 10 begins with one fifth: at width 1000, frame 12 has s
        // = 600. A frame number above 14 would put the edge beyond the row and make row - split
        // wrap around.
        s = qint64(frame - 9) * width / 5;
    }
    // Offsets count 16-bit values, three per pixel; only the memcpy lengths below are in bytes.
    // With s = 0 the left copy is empty and the right one takes the whole row.
    const size_t row = size_t(width) * 3, split = size_t(s) * 3;
    for (int y = 0; y < height; ++y) {
        const size_t o = size_t(y) * row;
        std::memcpy(out + o, left + o, split * sizeof(unsigned short));
        std::memcpy(out + o + split, right + o + split, (row - split) * sizeof(unsigned short));
    }
}

// Joins the two with a dash only when both are present, so no stray separator appears. Both empty
// gives an empty string, which WebPageText takes as the sign to leave the heading out.
QString CaptionLine(const QString& title, const QString& author)
{
    if (!title.isEmpty() && !author.isEmpty())
        return title + QStringLiteral(" - ") + author;
    return title.isEmpty() ? author : title;
}

// Must have returned true before Render is called. The source images are not copied: Render reads
// them through the pointers kept here, so the host's buffers must stay valid and unchanged until
// the last frame is rendered.
bool CAnimFrames::Prepare(IOutputHost& host, bool video, int frameWidth)
{
    MP_ClearBuffer();
    int rw = 0, rh = 0, uw = 0, uh = 0;
    result = host.ResultBuffer(&rw, &rh);
    unprocessed = host.UnprocessedBuffer(&uw, &uh);
    // ComposeFrame walks both images with one width and height, so a pair of differing sizes would
    // be read out of bounds.
    if (!result || !unprocessed || rw <= 0 || rh <= 0 || rw != uw || rh != uh) {
        host.Warn(Tr("Warnung"), Tr("Kein Ergebnisbild vorhanden."));
        return false;
    }
    w = rw;
    h = rh;
    size = video ? VideoFrameSize(w, h, frameWidth) : WebFrameSize(w, h, frameWidth);
    try {
        // Two buffers are needed: frame holds the wipe at full resolution, out the same picture
        // scaled to the output size.
        frame.resize(size_t(w) * size_t(h) * 3);
        out.resize(size_t(size.width()) * size_t(size.height()) * 3);
    } catch (const std::bad_alloc&) {
        // Swapping with an empty vector gives the memory back at once, where clear would keep the
        // capacity.
        std::vector<unsigned short>().swap(frame);
        std::vector<unsigned short>().swap(out);
        return false;
    }
    return true;
}

// Composes at full resolution and scales afterwards. Every call overwrites both buffers, so a
// frame has to be saved before the next one is rendered.
void CAnimFrames::Render(int i, bool withoutMargin)
{
    ComposeFrame(unprocessed, result, w, h, i, frame.data());
    const float fw = float(w), fh = float(h);
    // The trimmed source rectangle drops 3 percent at each edge, for a width of 1000 the columns
    // 30 to 970. Both axes lose the same share, so the aspect stays.
    const float x1 = withoutMargin ? 0.03f * fw : 0.f, y1 = withoutMargin ? 0.03f * fh : 0.f;
    const float x2 = withoutMargin ? 0.97f * fw : fw, y2 = withoutMargin ? 0.97f * fh : fh;
    MP_MT_zoomPreviewPicture(frame.data(), out.data(), float(size.width()), float(size.height()),
                             float(size.width()), fw, fh, x1, y1, x2, y2);
}

// Each replace scans the whole page, including text inserted by earlier ones, so the order
// matters. Values are HTML-escaped on insertion, as they could otherwise break the markup.
QString WebPageText(const SWebPageValues& v)
{
    QString header;
    const QString line = CaptionLine(v.title, v.author);
    if (!line.isEmpty())
        header = QStringLiteral(" <font size=\"6\" color=\"#cfcfcf\"> ") + line.toHtmlEscaped() +
                 QStringLiteral("</br>\n");
    QString images;
    // The ids FP0 to FP13 are what the script looks up by its counter, and the script's own count
    // is a literal 14: a change of kAnimFrames needs the same change there. The file names must
    // match those CalcWebAnim writes.
    for (int n = 0; n < kAnimFrames; ++n)
        images += QString::asprintf(" <img src=\"ImageSequence/%04d.jpg\" id=\"FP%d\" />", n, n);
    QString page = QString::fromUtf8(kPage);
    page.replace(QLatin1String("{DOCTYPE}"),
                 QLatin1String("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"));
    page.replace(QLatin1String("{HTML}"), QLatin1String("<html xmlns=\"http://www.w3.org/1999/xhtml\">"));
    page.replace(QLatin1String("{TAB}"), QLatin1String("\t"));
    page.replace(QLatin1String("{IMAGES}"), images);
    page.replace(QLatin1String("{DATE}"), v.date.toHtmlEscaped());
    page.replace(QLatin1String("{TIME}"), v.time.toHtmlEscaped());
    page.replace(QLatin1String("{CREATED}"), v.created.toHtmlEscaped());
    page.replace(QLatin1String("{HOME}"), v.home.toHtmlEscaped());
    // This is the program's title, used in the page head and the footer link; the title the user
    // typed arrives through the header.
    page.replace(QLatin1String("{TITLE}"), v.programTitle.toHtmlEscaped());
    // Last: the user's texts may contain anything, also a placeholder's spelling.
    page.replace(QLatin1String("{HEADER}"), header);
    return page;
}

// An empty path stands for no metadata source: copying is switched off, or there is no series or
// no master exposure.
QString MetadataSource(IOutputHost& host, bool copyMetadata)
{
    const CExposureSeries* series = host.Series();
    return copyMetadata && series && series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
}

namespace {

// The page's address for the link settings' home page: the plain HTTP scheme unless it has one.
QString HomeAddress(const QString& home)
{
    if (home.startsWith(QLatin1String("http://")) || home.startsWith(QLatin1String("https://")))
        return home;
    return QStringLiteral("http://") + home;
}

// QSaveFile writes to a temporary file and puts it in place on commit, so a failed write leaves an
// existing page as it was.
bool WritePage(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QByteArray bytes = text.toUtf8();
    // The commit is reached only after a complete write; otherwise the temporary file is discarded
    // when file goes out of scope.
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

// Returns the page's path, or an empty string when the user cancels or something fails. The images
// are checked before the first question, so nobody picks a folder for a result that does not
// exist.
QString CalcWebAnim(IOutputHost& host, const SAnimRequest& r)
{
    CAnimFrames frames;
    if (!frames.Prepare(host, false, r.width))
        return QString();
    const QString chosen = host.ExistingDirectory(Tr("Speicherpfad auswählen"), StartFolder(host));
    const QString name = StampedName(QStringLiteral("_html_"));
    if (chosen.isEmpty() || name.isEmpty())
        return QString();
    SCropResult crop = host.CropDialog();
    // The last point to cancel: the statistic is counted and the folders are created only below.
    if (crop.bCancelled)
        return QString();
    // Crop data only for a selection or a caption: otherwise the frames are written whole.
    SCropData* cropData = crop.CropData.bCropUsed || !crop.CropData.strText.isEmpty() ? &crop.CropData : nullptr;
    host.Statistic(QStringLiteral("m_iWebAnimCreated"), 1);

    HDRProgressThread progress(1, 0);
    // The 14 is the progress category, repeated in each AddMessage call, and is unrelated to the
    // number of frames.
    HDRProgressThread::OpenCategory(14, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));
    const QString folder = chosen + QLatin1Char('/') + name;
    const QString sequence = folder + QStringLiteral("/ImageSequence");
    // Also serves as the stop flag: the first failure ends the loop and skips the page, so it
    // holds at most one path. Frames already written stay on disk.
    QStringList failed;
    if (!QDir().mkpath(sequence))
        failed << sequence;
    const QString master = MetadataSource(host, r.copyMetadata);
    const QSize size = frames.OutputSize();
    for (int i = 0; i < kAnimFrames && failed.isEmpty(); ++i) {
        // A requested width does two things: it sets the frame size in Prepare and trims the
        // margin here.
        frames.Render(i, r.width > 0);
        const QString file = sequence + QString::asprintf("/%04d.jpg", i);
        if (host.SaveImageFile(file, frames.Output(), r.quality, size.width(), size.height(), master, cropData) !=
            ResultWriter::EStatus::Ok)
            failed << file;
        // The frames fill the bar up to 0.995 and the page takes the rest; after the seventh of 14
        // frames it stands at 0.4975.
        HDRProgressThread::AddMessage(14, float(i + 1) / float(kAnimFrames) * 0.995f);
    }
    const QString page = folder + QStringLiteral("/Web.html");
    if (failed.isEmpty()) {
        // Read once, so that date and time belong together even around midnight.
        const QDateTime now = QDateTime::currentDateTime();
        // Filled by position: the order must follow the members of SWebPageValues, and since
        // neighbouring values are strings, the compiler would not notice a swap.
        const SWebPageValues values{ProgramTitle(),
                                    r.title,
                                    r.author,
                                    now.date().toString(Qt::TextDate),
                                    now.time().toString(Qt::TextDate),
                                    QCoreApplication::translate("HDRMainWindow", "Erstellt mit"),
                                    HomeAddress(host.HomePage())};
        if (!WritePage(page, WebPageText(values)))
            failed << page;
    }
    HDRProgressThread::AddMessage(14, 1.f);
    // The progress display is ended on success and failure alike, before the warning or the
    // browser comes up.
    progress.Quit();
    // A page over missing frames would show a broken animation: it is not written, and nothing is opened.
    if (!failed.isEmpty()) {
        host.Warn(Tr("Warnung"), Tr("Die Web-Animation konnte nicht geschrieben werden:") + QLatin1Char('\n') +
                                     failed.join(QLatin1Char('\n')));
        return QString();
    }
    host.OpenUrl(QUrl::fromLocalFile(page));
    return page;
}

} // namespace Output
