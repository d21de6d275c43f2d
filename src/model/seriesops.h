// Operations of the document on its photos and on the series as a whole: photo
// reload, synthetic exposures and preparation passes; the series' part of a
// project file; series geometry and preview rebuilding; and the series result.
//
// The CExposure / CExposureSeries members of the same names call these; they
// are free functions over the classes' public state so that each concern lives
// in its own file (exposure_reload.cpp, exposureseries_project.cpp,
// exposureseries_geometry.cpp, exposureseries_result.cpp).
#pragma once
#include <QString>

class CExposure;
class CExposureSeries;
class QSettings;

namespace SeriesOps {

// ---- Photo reload, synthetic exposures, preparation passes ------------------------
// Reads the photo's file again; false (old pixels kept) when it cannot be read or
// has another size.
bool Reload(CExposure& exposure);
// Re-exposes the source to `exposureValue` (negative: 0.5) into this photo's
// preview buffer (fromPreview) or full buffer; without a source the photo is
// reloaded from its file and becomes real again.
bool Synthetic(CExposure& exposure, const CExposure* source, float exposureValue, bool fromPreview);
void PrepareByImageType(CExposure& exposure, int type);
void PrepareOptimizeLights(CExposure& exposure);
void PrepareAutomaticBW(CExposure& exposure);
// Recomputes every synthetic exposure from the master at the options' buffer size.
void UpdateSynthetics(CExposureSeries& series);

// ---- Project file --------------------------------------------------------------------
// Largest image a project may hold: width x height x 6 bytes must fit 32 bits.
constexpr unsigned long long MAX_PROJECT_PIXELS = 715827882ull;
// Result bits of the buffer-file routines and the save job.
constexpr int FILE_OK = 0;
constexpr int FILE_OPEN_FAILED = 1;    // cannot be opened for writing (or reading)
constexpr int FILE_WRITE_FAILED = 2;   // a write, flush or close failed (full disk, ...)
constexpr int FILE_NO_MEMORY = 4;      // the encoding copy or a scratch step could not be had
constexpr int FILE_BAD_CONTENT = 8;    // missing, short, long or undecompressible data

// The main window's project save mode: the flags of the image encoding (8 when
// saving; a project's "SaveMode" key, else 3, when loading).
void SetProjectSaveMode(int mode);
int ProjectSaveMode();

// Writes one buffer file (raw, or compressed when the engine's buffer-compression
// mode is on): 0, or FILE_* bits. The file is complete or the call fails.
int SaveDataBuffer(const char* buffer, unsigned int bytes, const QString& path);
// Reads one buffer file of exactly `bytes` bytes (after decompression in
// compressed mode) into the buffer; false with a reason when the file is missing,
// short, long or corrupt. Never writes past `bytes` nor reads past the file.
bool LoadDataBuffer(char* buffer, unsigned int bytes, const QString& path, QString* reason = nullptr);

// The series' keys and pixel files. The open document is not changed. The pixel
// files of one save carry a new generation number (ExposureSeries/Generation), so
// no file the project on disk names is touched: the caller makes the new files
// the project's by putting the INI in place, then removes the other generations
// (RemovePixelFilesExcept). False (the new files removed, error lines in progress
// category 9) on failure.
bool SaveProject(const CExposureSeries& series, QSettings& settings, const QString& dataFolder);
// Fills an empty series from the keys and pixel files. On any failure (bad keys,
// sizes, files) the series ends empty, an error line names the cause in progress
// category 10 and the result is false.
bool LoadProject(CExposureSeries& series, QSettings& settings, const QString& dataFolder);
// The two paths of list position i in a generation; generation 0 is the plain
// "CMap%04i.dat" / "MWMap%04i.dat" of projects saved without generations.
QString ImageFilePath(const QString& dataFolder, int i, unsigned generation = 0);
QString WeightFilePath(const QString& dataFolder, int i, unsigned generation = 0);
// The generation a project's keys name: 0 when the key is missing; false when it
// is present but no generation number.
bool StoredGeneration(QSettings& settings, unsigned& generation);
// Removes the pixel files of every generation but `keep`, and temporary pixel
// files a cut-off save left; the first generation after the highest one still
// present is what the next save writes.
void RemovePixelFilesExcept(const QString& dataFolder, unsigned keep);

// ---- Geometry -------------------------------------------------------------------------
void RotateRight(CExposureSeries& series);
void RotateLeft(CExposureSeries& series);
void Flip(CExposureSeries& series);
void Mirror(CExposureSeries& series);
// Crops every exposure to [x1, x2) x [y1, y2), clamped to the image. Returns 0,
// -2 (nothing changed) for an empty rectangle, or MP_OUTOFMEMORY when a series
// buffer could not be had.
int Resize(CExposureSeries& series, int x1, int y1, int x2, int y2, bool rescalePreview);
// Preview sizes and buffers rebuilt from the full size; false when a buffer failed.
bool RecalcPreview(CExposureSeries& series);
void RecalcPreviewSeries(CExposureSeries& series);
// Remakes every synthetic exposure from the master's full-size image and rebuilds
// every exposure's preview from its full-size image, one job each.
void RebuildExposurePreviews(CExposureSeries& series);

// ---- Series result ----------------------------------------------------------------------
bool HDR(CExposureSeries& series, bool force);
// The de-ghosting "Intensität" of the image-preparation options (0..1, default
// 0.5), from which HDR builds the engine's manual-weight table.
void SetDeghostIntensity(float value);
void PrepareDepthMap(CExposureSeries& series, float smoothing);

} // namespace SeriesOps
