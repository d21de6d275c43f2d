// What the preset library needs of windows and places that are built elsewhere:
// the current document its thumbnails are computed from, the per-user folder
// (favourites, add-on presets), the add-on slots, the home page, the name
// dialog of rename and duplicate, the file dialogs and message boxes of import,
// export and the gallery, the result and master buffers with the image writer
// and the variants browser, the clock, and where the three preset folders lie.
//
// Every operation has a default; the main window, or a test, registers an
// object that overrides what it provides and stays owned by whoever registered
// it. Confirmations go through the chain editor's host (PPChain::Host).
#pragma once

#include "pipeline/postprocessing.h"

#include <QSize>
#include <QString>
#include <QStringList>

class IVariantBrowser;
class QDateTime;
class QWidget;

namespace PPPresets {

// The current document as a thumbnail run reads it.
struct SDocument {
    const unsigned short* preview = nullptr;  // interleaved 16-bit RGB, rows without padding
    QSize previewSize;
    unsigned width = 0;                       // full image size
    unsigned height = 0;
    CPostProcessing::SRunContext context;
};

class IHost {
public:
    virtual ~IHost() = default;
    // False while no document is open. Default: none.
    virtual bool CurrentDocument(SDocument& document) const;
    // The per-user folder, ending in "/". Default: the post-processing dock's answer.
    virtual QString PerUserFolder() const;
    // Add-on slots 0..127. Default: no add-ons.
    virtual bool AddonIsValid(int slot) const;
    virtual QString AddonGetPresetPrefix(int slot) const;
    // The main window's home-page action. Default: nothing.
    virtual void OpenHomePage();
    // A modal name dialog (HDRInputDialog); false when cancelled.
    virtual bool AskText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                         QString& answer);
    // A modal multiple-file open dialog; the chosen paths, none when cancelled.
    virtual QStringList AskOpenFiles(QWidget* parent, const QString& caption, const QString& folder,
                                     const QString& filter);
    // A modal save-file dialog starting at `path`; empty when cancelled.
    virtual QString AskSaveFile(QWidget* parent, const QString& caption, const QString& path, const QString& filter);
    // A modal HDRMessageBox with one "Ok" button; `warning` picks the warning icon
    // over the information icon.
    virtual void Inform(QWidget* parent, const QString& title, const QString& text, bool warning);
    // A modal folder dialog; empty when cancelled.
    virtual QString AskFolder(QWidget* parent, const QString& caption, const QString& folder);
    // Where the import, export and gallery dialogs start. Default: the home folder.
    virtual QString DialogStartFolder() const;
    // The main window's result and master buffers (interleaved 16-bit RGB) with
    // their size; null without a document. Default: none, and the main window
    // service's master buffer.
    virtual unsigned short* ResultBuffer(int* width, int* height);
    virtual unsigned short* MasterBuffer(int* width, int* height);
    // Writes a buffer through the main window's image writer at quality 100, as an
    // 8- or 16-bit picture by the path's extension; false when nothing was written.
    // Default: nothing is written.
    virtual bool SaveImage(const QString& path, unsigned short* buffer, int width, int height);
    // The master exposure's camera model and ISO value (-1 unknown). Default: none.
    virtual void CameraInfo(QString& model, int& iso) const;
    // The clock the gallery is named and dated by. Default: the local time.
    virtual QDateTime Now() const;
    // The variants browser; null where there is none (the default).
    virtual IVariantBrowser* VariantBrowser();
    // No system preset was found: the critical box, then the process ends with -1.
    virtual void NoSystemPresets();
    // The folders, each ending in "/": `settings` beside the executable's folder, and
    // "<home>/<product> standard/".
    virtual QString SystemPresetFolder() const;
    virtual QString UserPresetFolder() const;
};

// The registered host, else an object with the defaults above.
IHost& Host();
// Registers a host (null restores the defaults); not owned.
void SetHost(IHost* host);

// The per-user folder's favourites file.
QString FavouritesFile();

} // namespace PPPresets
