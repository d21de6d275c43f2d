// What the preset library needs of windows and places that are built elsewhere:
// the current document its thumbnails are computed from, the per-user folder
// (favourites, add-on presets), the add-on slots, the home page, the name
// dialog of rename and duplicate, and where the three preset folders lie.
//
// Every operation has a default; the main window, or a test, registers an
// object that overrides what it provides and stays owned by whoever registered
// it. Confirmations go through the chain editor's host (PPChain::Host).
#pragma once

#include "pipeline/postprocessing.h"

#include <QSize>
#include <QString>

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
