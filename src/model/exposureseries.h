// The document: one photo or a series of at most three exposures of one scene.
//
// The series loads its files with the parallel loader, makes one CExposure of
// each (the first at least 250 pixels in both sides, every later one of exactly
// the same size, rescaled to it when close), elects the master (the image the
// series result and post-processing start from) and flags a very dark image as
// dark frame and a remaining one as flat frame. Its own buffers (the IExposure
// part) hold the series result. g_pExposureSeries points to the series made last.
#pragma once
#include <QString>
#include <QVector>
#include <functional>

#include "model/cexposure.h"
#include "model/rawadjustdata.h"
#include "app/project.h"

struct FIBITMAP;
class CImageLoader;

class CExposureSeries : public IExposure, public IProject {
public:
    // One file handed to AddSeries / Add.
    struct SExposure {
        QString path;
        FIBITMAP* bitmap = nullptr;   // loaded bitmap; Add takes it over
        float luminance = -1.0f;      // RAW preview luminance, -1 without one
    };

    // What the series result depends on, one entry per list position.
    struct SState {
        SState() { Clear(); }
        void Remember(const CExposureSeries* series);
        bool Compare(const CExposureSeries* series) const;
        void Clear();
        CExposure* m_pExposures[3];
        float m_fLuminances[3];
        float m_fWeights[3];
        bool m_bActives[3];
        bool m_bMasters[3];
        bool m_bSynthetics[3];
        float m_fExposureValues[3];
        QString m_strKernelName;
        float m_fParameters[11][256];
    };

    static constexpr int MAX_EXPOSURES = 3;
    static constexpr unsigned MIN_FIRST_SIZE = 250;
    static constexpr size_t DUMMY_BUFFER_BYTES = 168000000;

    CExposureSeries();
    // A series that is no document: it leaves g_pExposureSeries and the project
    // slots alone, so work on another thread (the batch) may make and use it.
    struct SDetached {};
    explicit CExposureSeries(SDetached);
    ~CExposureSeries() override;

    // Loads and adds image files (progress categories 1 and 2). Returns, per file,
    // why its picture loaded with parts missing (empty for a whole or unloaded one).
    QStringList AddSeries(QVector<SExposure>& files);
    // Makes one exposure of a loaded file; the bitmap is taken over (released
    // when the file is rejected). Returns whether the series is full.
    bool Add(const SExposure& file);
    // Appends a prepared exposure while fewer than 3 are listed (the series takes it over).
    bool AddExposure(CExposure* exposure);
    // Converts an exposure to or from synthetic, or (null) adds a new synthetic
    // exposure at exposure value `ev`, appended or in front. Returns whether the
    // series is full.
    bool AddSynthetic(CExposure* exposure, float ev, bool append, bool recalc);
    // Recomputes every synthetic exposure from the master.
    void UpdateSynthetics();
    void Remove(CExposure* exposure, bool del, bool allowMaster);
    void RemoveNoCalcHDR(CExposure* exposure, bool del, bool allowMaster);
    void RemoveDarkFrames();
    void RemoveFlatFrames();
    void UpdateMaster();
    void SetMaster(CExposure* exposure);
    void Sort();
    void ExchangeExposures(int i, int j);
    bool Exists(const CExposure* exposure) const;
    int GetNumActive() const;
    QString GetFileName(int i) const;
    unsigned short* GetExposureBuffer(int i) const;
    unsigned short* GetAWeightBuffer(int i) const;
    short* GetMWeightBuffer(int i) const;
    void ClearManualWeightmaps();
    CExposure* GetDarkFrame() const;
    CExposure* GetFlatFrame() const;
    bool CreateDummyBuffer();
    // Turns the memory reserve off (false) or on again; the image-road fuzz target
    // turns it off, because a 168 MB block per input slows a sanitizer build to a crawl.
    static void SetReserveEnabled(bool enabled);
    void ClearDummyBuffer();
    void RemoveFullSizeBuffer();
    void CreateLuminanceRGBFromMaster();
    void RememberState() { m_State.Remember(this); }
    bool HasStateChanged(bool clear);

    // Brings a loaded bitmap to the image-preparation scaling, or to exactly
    // width x height when both are given; returns the new bitmap (the given one
    // unloaded) or the given one.
    static FIBITMAP* RescaleFreeImage(FIBITMAP* bitmap, float factor, int width, int height);
    // ---- Document operations (exposureseries_operations.cpp) ----
    // The series result from the master; true when it was computed.
    bool HDR(bool force, bool unused);
    void PrepareDepthMap(float smoothing);
    // The preparation steps after loading, as the image-preparation options have
    // them switched on: alignment, latitude optimisation, de-ghosting (not with `only`).
    void AlignAndOptimizeFromDialog(CExposure* only, bool flag);
    // Brings the exposures (all, or `only`) into register with the master on the
    // job pool by the methods switched on, in passes while they pay, crops to the
    // area all still cover (autoCrop) and rebuilds synthetic exposures and previews
    // (progress category 6). radius and accuracy 0..1; interpolation 0..6.
    void Align(int firstDetailPass, bool shift, bool rotation, bool zoom, bool detail, bool micro, float radius,
               float accuracy, bool autoCrop, int interpolation, bool multiPass, CExposure* only, bool unused);
    // How well a candidate photo matches the series: 0 when it cannot belong to
    // it (another size or file type), otherwise up to about 1.
    float CalcCongruence(CExposure* candidate);
    // Re-exposes the photos so that their average luminances spread over the
    // series' range along a power curve (progress category 7).
    void OptimizeLatitudeExpose();
    // Equalises every exposure's histogram and rebuilds its preview.
    void OptimizeBWPoint();
    // ---- Exposure weights and de-ghosting (exposureseries_weights.cpp) ----
    // The global weight of every exposure by weight preset 1..7; 0, negative
    // values and values above 7 change nothing.
    void CalcGlobalHDRWeights(int preset);
    void CalcGlobalHDRWeightsEqual();
    void CalcGlobalHDRWeightsLuminance();
    void CalcGlobalHDRWeightsCongruence();
    void CalcGlobalHDRWeightsLuminanceCongruence();
    void CalcGlobalHDRWeightsMasterDominant();
    void CalcGlobalHDRWeightsLightDominant();
    void CalcGlobalHDRWeightsDarkDominant();
    // Paints the areas in which an exposure differs from the master into its
    // manual weight maps and softens them (progress category 8); sharpness 0..1.
    void CalcDeGhostWeights(float sharpness);
    // Total blur radius of that softening for a map of width x height.
    static float DeGhostBlurRadius(float sharpness, unsigned width, unsigned height);
    // The series' keys and pixel files in a project.
    void SaveProject(QSettings& settings, const QString& dataFolder) override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;
    // Geometry of every exposure at once.
    void RotateRight();
    void RotateLeft();
    void Flip();
    void Mirror();
    int Resize(int x1, int y1, int x2, int y2, bool rescalePreview);
    bool RecalcPreview();
    void RecalcPreviewSeries();
    // One buffer file of a project or undo point (exposureseries_project.cpp):
    // 0, or SeriesOps::FILE_* bits; false when the file does not hold exactly `bytes`.
    static int SaveDataBuffer(const char* buffer, unsigned int bytes, const QString& path);
    static bool LoadDataBuffer(char* buffer, unsigned int bytes, const QString& path);
    // The colour-noise value of an RGB48 image (noisemeasure.cpp).
    float CalcColorNoiseValue(unsigned short* rgb, unsigned int width, unsigned int height);
    // Result and profile names (resultnames.cpp); empty without a non-synthetic photo.
    QString GetMergedFilename(int maxLength, bool unused) const;
    QString GetProfileName(bool fileNameSafe) const;

    // ---- Empty border estimate (unusedsides.cpp) ----
    // Percent of featureless border per side over the master and the exposures at
    // a quarter and three quarters of the series, scaled, less 5, at least 0;
    // returns the scaled left value before the subtraction.
    float CalcUnusedSidesValues(float threshold, float leftScale, float rightScale, float topScale,
                                float bottomScale, int* left, int* right, int* top, int* bottom);
    // The four percentages for one RGB48 image, each at most its limit.
    static void CalcSingleUnusedSideValues(float threshold, int width, int height, unsigned short* image,
                                           int leftLimit, int rightLimit, int topLimit, int bottomLimit, int* left,
                                           int* right, int* top, int* bottom);
    // The size the estimate works at: reduced by 1 % steps to at most a megapixel.
    static void UnusedSidesWorkingSize(int width, int height, int* workWidth, int* workHeight);

    // ---- RAW adjust chain (rawadjust.cpp) ----
    // Runs the record's chain of kernels on a width x height RGB48 image; the
    // result is in `destination` (`source` is only read and may be the same).
    void CalcRAWAdjustOnBuffer(MP_RAWADJUST_DATA data, unsigned int width, unsigned int height,
                               unsigned short* source, unsigned short* destination, int progressCategory,
                               float progressStart, float progressRange, float progressDivisor);
    // Applies the record in place to every photo that is not synthetic (category 22).
    void CalcRAWAdjust(MP_RAWADJUST_DATA data);
    // Whether any geometric value of the record differs from neutral.
    static bool IsRAWAdjustDistortionActive(MP_RAWADJUST_DATA data);
    // The last size of the 0.1 % shrinking sequence still larger than 160 x 120.
    static void CalcRAWAdjustMinimumSize(unsigned int width, unsigned int height, unsigned int* outWidth,
                                         unsigned int* outHeight);
    // Masks and manual weight maps keep their geometry under the RAW adjustment.
    void CalcRAWAdjustDistortionOnMask(MP_RAWADJUST_DATA, int, int, unsigned short*, unsigned short*, int) {}
    void CalcRAWAdjustSelectivePainterMasks(MP_RAWADJUST_DATA) {}
    void CalcRAWAdjustDistortionOnManualWeightmap(MP_RAWADJUST_DATA, int, int, short*, unsigned short*) {}
    void CalcRAWAdjustManualWeightmaps(MP_RAWADJUST_DATA) {}

    static bool caseInsensitiveLessThan(const QString& a, const QString& b);
    static bool caseInsensitiveGreaterThan(const QString& a, const QString& b);

    QVector<CExposure*> m_vecExposures;
    CExposure* m_pMaster = nullptr;
    QString m_strKernelName;
    float m_fParameters[11][256];
    void* m_pDummyBuffer = nullptr;
    int m_iDummyBufferRefs = 0;
    float m_fDynamicRange = 1.0f;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    unsigned short* m_pusDepthMap = nullptr;
    SState m_State;

    // What the series tells whoever shows it (set by the window that made it;
    // a hook left empty is not called). The series reaches no window itself.
    struct SEvents {
        std::function<void()> edited;                   // a computation of the merged image begins
        std::function<void()> computing;                // its progress category is open
        std::function<void(int pixels)> imagesLoaded;   // images were added; the series' pixel count
    };
    SEvents m_Events;

    // Indices the last election chose (-1 for none), for diagnostics and tests.
    int m_iLastMasterIndex = -1, m_iLastDarkIndex = -1, m_iLastFlatIndex = -1;

    // The number workbench (exposureseries_lychrel.cpp): reverse-and-add searches
    // for Lychrel numbers, and six members kept empty for further experiments.
    // None touches the document.
    void LychrelCalculate();
    void LychrelCalculateSingle();
    void LychrelCalculateSingle4Bit();
    void BaseCalculate01() {}
    void PrimeCalculate() {}
    void CubedABC() {}
    void MersenneCalculate() {}
    void MagicSquare2() {}
    void SemiMagicSquare3() {}

private:
    // Deletes (when del) and unlists an exposure; the master pointer is cleared
    // first when it is the one removed. False when it was not listed.
    bool Unlist(CExposure* exposure, bool del, bool allowMaster);
};

extern CExposureSeries* g_pExposureSeries;
