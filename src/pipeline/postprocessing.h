// One post-processing preset and the working buffers every preset computes in.
//
// A preset is an ordered chain of operators (SOperator) with a header (display
// name, category, time stamp, search tag) and the film-type, grey-conversion and
// structure settings the dock's tool areas push into it. All presets share two
// class-wide 16-bit RGB buffers: the working buffer for the main view's result
// and the preview working buffer for the preset tiles' thumbnails.
//
// The class is split over files by concern: postprocessing.cpp (object and
// buffers), postprocessing_process.cpp (the run), postprocessing_multipass.cpp
// (operators run as several passes), postprocessing_filmtype.cpp (film-type
// pass) and postprocessing_presetfile.cpp (the INI preset files).
#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/noise/MP_noiselevel.h"
#include "pipeline/operators.h"
#include "pipeline/services.h"

struct MP_Params;

class CPostProcessing {
public:
    CPostProcessing();
    virtual ~CPostProcessing();

    // ---- Working buffers (class-wide) -------------------------------------------
    // Fills the working buffer (preview false) or the preview working buffer with
    // the image scaled to fit the wanted size. When the buffer cannot be allocated
    // the user is told, the old buffer and its contents stay, runs on that buffer
    // are skipped until the next successful fill, and false is returned.
    static bool InitBuffer(const unsigned short* src, const QSize& srcSize, const QSize& target, bool preview);
    static unsigned short* GetBuffer();
    static QSize GetBufferSize();
    static unsigned short* GetPreviewBuffer();
    static QSize GetPreviewBufferSize();
    static void DeleteBuffer();
    // Whether the last fill of the buffer failed (runs on it are then skipped).
    static bool IsBufferStale(bool preview);
    // Renders a buffer at its own size; the border flag derives the view background
    // from the picture's border, else it becomes (46, 46, 46).
    static QPixmap CreatePixmap(bool border, bool preview);
    static QImage CreateImage(bool border, bool preview);
    // Histogram of the working buffer.
    static QPixmap CreateHistogram(int width, int height, bool lum, bool red, bool green, bool blue, bool cumulative);
    static QImage CreateHistogramImage(int width, int height, bool lum, bool red, bool green, bool blue,
                                       bool cumulative);
    // Held by every run, fill and render of the shared buffers: one at a time
    // across the GUI, batch and RAW-adjust threads.
    static std::recursive_mutex& BufferLock();
    // Marks a 16-bit RGB buffer as the picture of a cancelled computation: a stop
    // sign and the words "Berechnung abgebrochen" blended in around its centre.
    static void AddCancelRequestToBuffer(unsigned short* buffer, int width, int height);

    // ---- Setters ------------------------------------------------------------------
    void SetDisplayName(const QString& name) { m_sDisplayName = name; }
    void SetCategory(const QString& category) { m_sCategory = category; }
    void SetSettingsPath(const QString& path) { m_sSettingsPath = path; }
    void SetGreyScaleColor(float v) { m_fGreyScaleColor = v; }
    float GetGreyScaleColor() const { return m_fGreyScaleColor; }
    void SetGreyScaleSaturation(float v) { m_fGreyScaleSaturation = v; }
    float GetGreyScaleSaturation() const { return m_fGreyScaleSaturation; }
    void SetFilmTyp(int filmType) { m_iFilmType = filmType; }
    void SetStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool flag, int i0, int i1,
                          int i2, int i3);
    // What a run takes from the document whose image it processes and from the
    // interface (the post-processing dock's areas, the options dialog's luminance
    // weights, the master image): the processing controller fills it before the
    // run; the preset reads no window and no document itself.
    struct SFilmTypeChoice {
        int type = 0;             // index in the film-type table; 0 = none
        float intensity = 0.0f;
        float grain = 0.0f;
    };
    // The optimizer area: the type (0 "natürlich" .. 7 "Low Key"), the opacity
    // (0..1), and per optimization (EOptimize order) its button and user offset.
    enum EOptimize { eOPTIMIZE_DENOISE, eOPTIMIZE_GAMMA, eOPTIMIZE_CONTRAST, eOPTIMIZE_COLOR, eOPTIMIZE_SHARPEN,
                     eOPTIMIZE_COUNT };
    struct SOptimizerSettings {
        int type = 0;
        float opacity = 1.0f;
        bool on[eOPTIMIZE_COUNT] = {};
        float offset[eOPTIMIZE_COUNT] = {};
    };
    struct SRunContext {
        const unsigned short* depthMap = nullptr;  // three 16-bit samples per pixel, or null
        int depthMapWidth = 0;
        int depthMapHeight = 0;
        // The film-type area's choice; absent, the preset keeps its own.
        std::optional<SFilmTypeChoice> filmType;
        // The film-type table: record i (FILMTYPE_VALUES values) is film type i.
        std::vector<float> filmTypeTable;
        // The options dialog's luminance weights, handed to the engine before the run.
        std::optional<std::array<float, 3>> luminanceWeights;
        bool luminanceFromImage = false;  // the denoise area's switch: weights from the image
        // The denoise area's display: 0 RGB, 1 luminance, 2 colour map, 3 red, 4 green,
        // 5 blue, 6 difference to the master image at strength `difference`.
        int channelShowMode = 0;
        float difference = 0.0f;
        const unsigned short* master = nullptr;
        int masterWidth = 0;
        int masterHeight = 0;
        std::optional<SOptimizerSettings> optimizer;
        // The colour-tone area's colours A and B (r, g, b in 0..1); absent without the area.
        std::optional<std::array<float, 6>> colorTones;
    };
    void SetRunContext(const SRunContext& context) { m_RunContext = context; }
    const SRunContext& RunContext() const { return m_RunContext; }
    // Takes the film type, its intensity and grain from the run context.
    void SetProcessData();
    // Copies record `index` of the run context's film-type table; false when it has no such record.
    bool FilmTypeRecord(int index, float record[Services::FILMTYPE_VALUES]) const;

    // ---- The run ---------------------------------------------------------------------
    // The automatic values the optimizer measured, for its sliders (shown[i] set
    // for each value a pass published, in EOptimize order).
    struct SOptimizerValues {
        bool shown[eOPTIMIZE_COUNT] = {};
        float value[eOPTIMIZE_COUNT] = {};
        void Show(int which, float v)
        {
            shown[which] = true;
            value[which] = v;
        }
    };
    // What a run did, for the caller to show: the run itself formats no text and
    // touches no window.
    struct SRunResult {
        bool ran = false;            // false: skipped (no or stale buffer, or a run already in progress)
        bool full = false;           // a run on the working buffer, not on the preview working buffer
        bool noiseMeasured = false;  // the remaining noise of a full run was measured ...
        float resultNoise = 0.0f;    // ... as this estimate (0 = clean; NaN: blown or crushed throughout)
        float resultSeen = 0.0f;     // ... and as seen, its coarse noise included (MP_MT_GetSeenDeNoiseValue; NaN: none)
        double milliseconds = 0.0;   // duration of the run
        bool cancelled = false;      // a cancel request was pending at the end of a full run
        SOptimizerValues optimizer;  // values for the optimizer's sliders
    };
    // Applies the preset to the working buffer (preview false) or the preview working
    // buffer; fullWidth x fullHeight is the document's full image size. A full run
    // clears the changed flag.
    SRunResult Process(unsigned fullWidth, unsigned fullHeight, bool preview);
    // The remaining noise of a full run as the run itself measures it, read on the
    // noise tiles of the engine's noise measure (at most MEASURE_MOST_TILES of them)
    // instead of the whole image: each tile with a margin for the chain's reach is
    // copied out of source (the image before the run) into one mosaic, which runs
    // the chain once at full resolution; the shared buffers are left alone. NaN when
    // not one tile fits the image.
    float MeasureOnTiles(const unsigned short* source, int width, int height);
    // The copies MeasureOnTiles runs: the noise tiles with their margins laid side
    // by side in a width x height picture, and where each tile's blocks lie in it
    // (regions' rgb pointing at rgb). Empty when not one tile fits the image.
    struct STileMosaic {
        std::vector<unsigned short> rgb;
        int width = 0, height = 0;
        std::vector<MP_NoiseBlockRegion> regions; // their pixels are rgb's
        std::vector<int> sourceX, sourceY;        // the source's column of each mosaic column, its row of each row

        STileMosaic() = default;
        // A copy's regions read the copy's pixels, never the original's.
        STileMosaic(const STileMosaic& other)
            : rgb(other.rgb), width(other.width), height(other.height), regions(other.regions),
              sourceX(other.sourceX), sourceY(other.sourceY)
        {
            for (MP_NoiseBlockRegion& r : regions)
                r.rgb = rgb.data();
        }
        STileMosaic& operator=(const STileMosaic& other)
        {
            STileMosaic copy(other);
            return *this = std::move(copy);
        }
        STileMosaic(STileMosaic&&) noexcept = default; // a moved vector keeps its pixels where they are
        STileMosaic& operator=(STileMosaic&&) noexcept = default;
    };
    // With mostTiles, a regular subgrid of the layout's tiles (every k-th column and
    // row) of at most that many tiles, so that a large photo costs what a small one does.
    static STileMosaic TileMosaicOf(const unsigned short* source, int width, int height, int mostTiles = 0);
    // The most tiles the automatic denoise reads a step on, in its walk (MeasureOnTiles)
    // and its climb (CTileReading): about what a photo of one to two megapixels has, half
    // a megapixel of blocks, so that a 24 MP photo's steps cost what a small one's do
    // and both read the same tiles.
    static constexpr int MEASURE_MOST_TILES = 12;
    // Runs the chain on such a mosaic in place, at full resolution and without its
    // progress, with the luminance weights of the whole source (width x height).
    void RunOnMosaic(const unsigned short* source, int width, int height, STileMosaic& mosaic);
    // Pixels around a measured tile that the chain reads: the widest patch search
    // with its patch (22) and the second, finer pass after it (12), rounded up.
    static constexpr int TILE_MARGIN = 48;
    // The film-type pass over a buffer, in place.
    void ProcessFilmType(unsigned fullWidth, unsigned fullHeight, bool preview, unsigned short* buffer, QSize size);
    // The optimizer with the run context's settings: pass 1 denoises, pass 2
    // corrects tonal value, clarity, colour and sharpness, each by its estimate
    // shifted by the area's offset. Returns the estimates to show on the sliders.
    SOptimizerValues ProcessOptimizerPass1(unsigned fullWidth, unsigned fullHeight, bool preview,
                                           unsigned short* buffer, QSize size);
    SOptimizerValues ProcessOptimizerPass2(unsigned fullWidth, unsigned fullHeight, bool preview,
                                           unsigned short* buffer, QSize size);
    // Tones the buffer with the run context's colour-tone pair (patterns 1 to 8; others run nothing).
    void ProcessColorTones(unsigned fullWidth, unsigned fullHeight, bool preview, unsigned short* buffer, QSize size,
                           int pattern, float strength, float saturation);
    // Raises each channel to the power saturation + 0.01 and scales the colour
    // to length 1 (the length taken as at least 0.001).
    static void SaturateColorTones(float& r, float& g, float& b, float saturation);
    // Straightens and cleans up a photographed document with ten controls (progress category 21).
    void ProcessDocuments(unsigned fullWidth, unsigned fullHeight, bool preview, unsigned short* buffer, QSize size,
                          float d1, float d2, float d3, float d4, float d5, float d6, float d7, float d8, float d9,
                          float d10);
    // Moves the image along seven mood axes, 0.5 neutral (progress category 20).
    void ProcessEmotion(unsigned fullWidth, unsigned fullHeight, bool preview, unsigned short* buffer, QSize size,
                        float e1, float e2, float e3, float e4, float e5, float e6, float e7);

    // Whether the operator's own kernel would change the image.
    bool IsMainKernelNeeded(const SOperator& op) const;
    // Whether the first pass after / the last pass before operator `index` runs on the CPU.
    bool IsNextKernelCPU(unsigned index) const;
    bool IsLastKernelCPU(unsigned index) const;
    // Writes eight values into slot 0 of parameter row `row`.
    static void SetGeometryToParams(MP_Params* params, int row, float v0, float v1, float v2, float v3, float v4,
                                    float v5, float v6, float v7);
    // Clears row `row` and writes predefined geometry shape `type` (1..7) into slot 0.
    static void SetGeometryModeToParams(MP_Params* params, int row, int type, float size);

    // ---- Preset files ------------------------------------------------------------------
    void ToSettings(bool asUser);
    void ToSettings(const QString& path, bool asUser);
    // Replaces header and chain by the file at the settings path; false when an
    // operator was dropped for a kernel the catalogue does not know.
    bool FromSettings();
    // Appends the operators of the file at `path`.
    void FromSettings(const QString& path);
    static QString GetGroupNameByIndex(int index);
    QString GetDisplayName() const;
    QString GetDisplayNameWithCategory() const;
    int GetLayerIconIndex(int row) const;

    // ---- Members -------------------------------------------------------------------------
    QVector<SOperator> m_vecOperators;
    QString m_sDisplayName;
    QString m_sCategory;
    QString m_sSettingsPath;
    bool m_bAppend = false;          // only while the path form of the reader runs
    bool m_bRefreshPending = false;  // chosen while real-time processing is off
    bool m_bUpdateNeeded = false;    // chain or values changed; cleared by every full run
    bool m_bForceUpdate = false;     // full update requested by the chain editor
    bool m_bKeepPresetTile = false;  // the change is no edit of the selected preset tile
    uint32_t m_uiTimeStamp = 0;      // seconds since 1970-01-01 UTC
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleSaturation = 0.0f;
    int32_t m_iStructureType = 0;
    float m_fStructure[5] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    int32_t m_iStructure[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_bStructure = false;
    int32_t m_iFilmType = 0;         // index in the film-type table; 0 = none
    float m_fFilmTypeIntensity = 0.0f;
    float m_fFilmTypeGrain = 0.0f;
    SRunContext m_RunContext;
    QString m_sTranslatedSearchTag;
    QString m_sSearchTag;

    // Class-wide working buffers.
    static unsigned short* s_pusBuffer;
    static QSize s_Size;
    static unsigned short* s_pusPreviewBuffer;
    static QSize s_PreviewSize;

private:
    struct PassContext;
    // The steps of a run, in order.
    void BeginRun(PassContext& ctx);
    void CopyUnprocessed(PassContext& ctx);
    void SetLuminanceWeights(PassContext& ctx);
    void RunChain(PassContext& ctx);
    void MeasureResultNoise(PassContext& ctx, SRunResult& result);
    void ConvertForDisplay(PassContext& ctx);
    void EndRun(PassContext& ctx, SRunResult& result);
    // One operator of the chain with its optional passes before and after.
    void ProcessOperator(int index, const SOperator& op, PassContext& ctx);
    void RunPreSmoothing(int index, const SOperator& op, bool mainNeeded, PassContext& ctx);
    void RunBlackWhitePoint(int index, const SOperator& op, bool mainNeeded, PassContext& ctx);
    void SetDepthMapFields(MP_Params& params) const;
    // Operators whose kernels run as several passes (tone mapping, luminance denoise).
    void ProcessToneMapping(const char* kernel, PassContext& ctx);
    void ProcessDeNoiseLumHD(const char* kernel, PassContext& ctx);
    void ProcessDeNoiseLumUHD(PassContext& ctx);
    void ProcessDeNoiseLumIterHD(const char* kernel, PassContext& ctx);
    void ReadSettingsFile();
};
