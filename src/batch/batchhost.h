// What the batch dialog needs of the main window, and nothing more: the preset
// library's tiles, copies of the presets a run computes with, the writer with
// the program's save settings and the remembered dialog folder. The batch code
// includes no dock and nothing of the main window; the window implements this.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <map>
#include <memory>

class CPostProcessing;
struct FIBITMAP;

// Writes an RGB48 result under `path` with the master's metadata; an empty
// answer means saved, otherwise it says why not. Called on the worker thread.
using BatchSaver = std::function<QString(const QString& path, const unsigned short* rgb48, int width, int height,
                                         const QString& masterPath, int dpi)>;
// Writes a 32-bit float result (FIT_RGBF, kept by the caller) under `path` in
// the float format its ending names; answers as BatchSaver does.
using BatchFloatSaver = std::function<QString(const QString& path, FIBITMAP* bitmap)>;

class IBatchHost {
public:
    struct SPresetTile {
        QString title;
        int tile = -1;          // position in the library's list
        bool calculated = false; // the preset computed for the main view
    };
    virtual ~IBatchHost() = default;
    // The library's tiles whose preset file could be read, in the library's order.
    virtual QVector<SPresetTile> PresetTiles() const = 0;
    // An independent copy of a tile's preset; null when there is no such tile.
    virtual std::shared_ptr<CPostProcessing> PresetCopy(int tile) const = 0;
    // Copies of the automatic denoise's presets, one per ISO step that has one.
    virtual std::map<int, std::shared_ptr<CPostProcessing>> IsoPresetCopies() const = 0;
    // The writer with the save settings of this moment.
    virtual BatchSaver Saver() const = 0;
    // The float writer of the 32-bit modes.
    virtual BatchFloatSaver FloatSaver() const = 0;
    // The folder the folder dialogs start in ("lastDialogPath") and its update.
    virtual QString RememberedFolder() const = 0;
    virtual void RememberFolder(const QString& folder) = 0;
    // The options' choice to include subfolders by default.
    virtual bool RecursiveByDefault() const = 0;
    // The options' choice to start the browser in the folder used last.
    virtual bool AutoLoadLastFolder() const = 0;
    // The options' fixed folders for series, single photos and results ("" when none is set).
    virtual QString SeriesFolder() const = 0;
    virtual QString SingleFolder() const = 0;
    virtual QString ResultsFolder() const = 0;
    // The post-processing dock's structure-assistant type (0 none); set without a recomputation.
    virtual int StructureType() const = 0;
    virtual void SetStructureType(int type) = 0;
    // The HDR operator panel's operator names in list order, its current one, and a
    // choice made there without the panel reporting it.
    virtual QStringList OperatorNames() const = 0;
    virtual QString CurrentOperator() const = 0;
    virtual void SelectOperator(const QString& name) = 0;
    // Shows the RAW development window; its closing reaches the dialog's rawDevelopmentClosed().
    virtual void ShowRawDevelopment() = 0;
};
