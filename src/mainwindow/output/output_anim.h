// The before/after animations of the current document: fourteen frames in
// which the result wipes over the unprocessed image and back, written as a web
// page with numbered JPEG frames or as a QuickTime movie of Photo-JPEG samples.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

namespace Output {

class IOutputHost;

inline constexpr int kAnimFrames = 14;

// The animation's parameters, in the order of the window's entry points. The
// 3D pass selectors are kept for that signature: the engine has no kernels for
// those passes, so they leave every frame as it is.
struct SAnimRequest {
    bool copyMetadata = false;
    int quality = 90;       // JPEG quality 1..100
    int width = 0;          // frame width; 0 or less: automatic
    int focalLength = 0, light = 0, rotation = 0, stereo = 0;
    QString author, title;
};

// The frame size of the web animation for a w x h result: an explicit width
// keeps the aspect; automatic fits portraits into 1024 rows and others into 1280 columns.
QSize WebFrameSize(int width, int height, int frameWidth);
// The picture size inside the movie's 800 x 600 canvas.
QSize VideoFrameSize(int width, int height, int frameWidth);
// Frame i (0..13) of the wipe: the result sweeps in from the left over frames
// 1 to 4, stays for 5 to 9, and the unprocessed image sweeps in over 10 to 13.
void ComposeFrame(const unsigned short* unprocessed, const unsigned short* result, int width, int height, int frame,
                  unsigned short* out);
// The two source images and the frame buffers of one animation run.
class CAnimFrames {
public:
    // Frees the engine's scratch buffer, takes the result and the unprocessed
    // image (of the same size) and allocates the frame and the output; false when
    // an image is missing (told) or the memory cannot be had (silent).
    bool Prepare(IOutputHost& host, bool video, int frameWidth);
    // Composes frame i and resamples it into the output: the whole frame, or
    // without a 3 % margin on every side.
    void Render(int frame, bool withoutMargin);
    unsigned short* Output() { return out.data(); }
    QSize OutputSize() const { return size; }

private:
    unsigned short* result = nullptr;
    unsigned short* unprocessed = nullptr;
    int w = 0, h = 0;
    QSize size;
    std::vector<unsigned short> frame, out;
};

// The master exposure's file when the frames copy its metadata, else empty.
QString MetadataSource(IOutputHost& host, bool copyMetadata);
// "title - author", or whichever of the two is set.
QString CaptionLine(const QString& title, const QString& author);

// What the page shows besides its fixed text.
struct SWebPageValues {
    QString programTitle; // "<version name> <edition> - <version>"
    QString title, author;
    QString date, time;
    QString created;      // "Erstellt mit", translated
    QString home;         // the publisher's address with its scheme
};
// The whole page, lines ending in a line feed; user texts are HTML-escaped.
QString WebPageText(const SWebPageValues& values);

// The movie's 36 leading bytes: "ftyp", "wide" and the header of "mdat" for frames of total length T.
QByteArray MovieHead(quint32 framesLength);
// The 736 bytes of "moov" for fourteen samples of these lengths, one chunk at offset 36.
QByteArray MovieIndex(const std::array<quint32, kAnimFrames>& lengths);
// The chosen path with ".mov" appended unless it ends so (in any letter case).
QString MoviePath(const QString& chosen);

// The web page: folder dialog, crop dialog, frames in "ImageSequence/", "Web.html"
// opened on the desktop. Returns the page's path, empty when none was written.
QString CalcWebAnim(IOutputHost& host, const SAnimRequest& request);
// The movie: save dialog, frames through the per-user folder, the movie opened
// on the desktop. Returns the movie's path, empty when none was written.
QString CalcVideoAnim(IOutputHost& host, const SAnimRequest& request);

} // namespace Output
