// The hand-over document of an image-editor plug-in (extension ".lif"): a small
// XML text naming the handing-over application, the import and export folders,
// the plug-in type and up to ImageCount image files. The reader looks only at
// start elements by local name; each recognised element's text is taken as HTML
// and turned into plain text. Reading stops at the first XML error and keeps the
// values read so far.
//
// Because the answer image is later written next to the handed-over images, an
// image or export name that holds a path separator or ".." is refused; the file
// is read only up to a size cap.
#pragma once

#include <QString>
#include <QStringList>

namespace Documents {

// Largest hand-over document read (a real one is well under a kilobyte).
constexpr qint64 MAX_HANDOVER_BYTES = 1 << 20;

struct SHandOver {
    QString sourceApplication;
    int imageCount = 3;
    QString importPath;
    QString exportPath;
    QString pluginType;
    QString exportImage;
    QString sourcePath;            // empty for "NA", else the text and "/"
    QStringList imagePaths;        // import folder + "/" + name, in element order
    QStringList refusedNames;      // image or export names refused as unsafe
    bool invalidToken = false;     // reading ended at an XML error
};

enum class EHandOverRead {
    Ok,          // at least one image path
    Unreadable,  // the file cannot be opened
    TooLarge,    // above MAX_HANDOVER_BYTES
    NoImages,    // read, but no acceptable image element
};

// Parses the document text (no size check).
SHandOver ParseHandOver(const QString& text);
// Reads and parses the file; `doc` holds what was read in every case.
EHandOverRead ReadHandOverFile(const QString& path, SHandOver& doc);
// True for a single file name: not empty, no "/" or "\", no "..".
bool IsSafeFileName(const QString& name);

} // namespace Documents
