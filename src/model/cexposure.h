// One photo of the document.
//
// A CExposure is made from a FreeImage bitmap in two steps: Load takes the path
// and the sizes, Prepare allocates the buffers and converts the bitmap to the
// document's 16-bit RGB layout (full and preview size), matches a RAW file's
// brightness to its embedded preview and runs the image-preparation pre-pass.
// Beside the pixels it holds the photo's metadata (read on first demand), its
// automatic and manual weight maps and its role in the series.
#pragma once
#include <QMap>
#include <QPixmap>
#include <QString>
#include <cstdint>

#include "engine/noise/MP_developednoise.h"
#include "model/exposure.h"

struct FIBITMAP;

class CExposure : public IExposure {
public:
    CExposure();
    ~CExposure() override;

    bool CreateBuffer() override;
    void ClearBuffer() override;
    // Takes path and size from the bitmap (which stays with the caller); false and
    // an error line for a null bitmap.
    virtual bool Load(const QString& path, FIBITMAP* bitmap);
    // Allocates, converts (the bitmap passes to this object) and measures.
    virtual bool Prepare(FIBITMAP* bitmap, float luminanceEstimate);
    // Converts the bitmap into the buffers and releases it; the caller's pointer is
    // set to null.
    virtual bool ConvertToExposure(FIBITMAP*& bitmap, float luminanceEstimate);

    // Writes a bitmap of any handled type into an RGB48 buffer of its size.
    // Returns false (nothing written) for a type it cannot convert.
    static bool own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination, bool multithreaded);
    // The file-name part of a path (after the last "/" or "\").
    static QString ExtractFileName(const QString& path);
    void SetFilePath(const QString& path);

    // Re-exposes both buffers from the current to the given exposure value (0.5 = unchanged).
    void ReExpose(float exposureValue);
    // Matches the brightness to a RAW file's preview luminance (negative: nothing).
    void ReExposeRAWPrv(float luminanceEstimate);

    // ---- Reload and synthetic exposures (exposureseries_operations.cpp) ----
    // Reads the photo's file again (false: old pixels kept).
    bool Reload();
    // Re-exposes `source` to `exposureValue` into this photo at the size the
    // preview option selects; without a source the photo is read from its file
    // again and becomes real.
    bool Synthetic(const CExposure* source, float exposureValue);
    // Preparation passes on the full-size buffer (exposure_reload.cpp).
    void PrepareByImageType(int type);
    void PrepareOptimizeLights();
    void PrepareAutomaticBW();

    // ---- Metadata (exposuremetadata.cpp) ----
    QMap<unsigned int, QString>* GetExif();
    void LoadExif();
    void ParseExif(FIBITMAP* bitmap);
    void ParseMetadata(FIBITMAP* bitmap, const char* title, int model);
    void SetDateTime(FIBITMAP* bitmap);
    QString GetGPSNSvalue() const;
    QString GetGPSWEvalue() const;
    void SetISOSpeedRatings(int v) { m_iISOSpeedRatings = v; }
    void SetSourceDPIValue(int v) { m_iSourceDPIValue = v; }
    void SetDestDPIValue(int v) { m_iDestDPIValue = v; }
    void SetExposureTime(float v) { m_fExposureTime = v; }
    void SetCameraMaker(const QString& v) { m_strCameraMaker = v; }
    void SetCameraModel(const QString& v) { m_strCameraModel = v; }
    void SetDateTimeString(const QString& v) { m_strDateTime = v; }
    void SetDateTimeOriginalString(const QString& v) { m_strDateTimeOriginal = v; }
    void SetGPSData(const QString& latitudeRef, const QString& longitudeRef, const QString& latitude,
                    const QString& longitude);

    // ---- Geometry (exposuregeometry.cpp) ----
    void RotateRight();
    void RotateLeft();
    void Flip();
    void Mirror();
    // Crops to [x1, x2) x [y1, y2), clamped to the image; false (unchanged) for an
    // empty rectangle or when a preview buffer cannot be had.
    bool Resize(int x1, int y1, int x2, int y2, bool rescalePreview);
    // Preview size from the full size again; preview buffers reallocated (false when that fails).
    bool RecalcPreview();
    // Preview image and preview manual map rebuilt from the full size.
    void RebuildPreview();
    void RebuildPreviewWeightmap();
    QImage CreateImageFromWeightmap(int width, int height);
    QPixmap CreatePixmapFromWeightmap(int width, int height);

    QString m_strFilePath;
    QString m_strFileName;
    QMap<unsigned int, QString> m_mapExifTitle;
    QMap<unsigned int, QString> m_mapExifText;
    bool m_bExifLoaded = false;
    float m_fAvgLuminance = 0.0f;
    float m_fGlobalWeight = 0.5f;
    int64_t m_iDateTime = -1;          // seconds since 1980-01-01 local time; 64 bits (years up to 2054)
    int m_iISOSpeedRatings = -1;
    // A camera RAW's sensor noise as its development left it (ImageLoading::SensorNoiseOf),
    // while the buffer holds the developed pixels untouched; zero otherwise.
    MP_SensorSigma m_SensorNoise;
    int m_iSourceDPIValue = 300;       // until the metadata names another
    int m_iDestDPIValue = 300;
    QString m_strCameraMaker;
    QString m_strCameraModel = QStringLiteral("");
    float m_fExposureTime = 0.0f;
    QString m_strGPSLatitudeRef = QStringLiteral("");
    QString m_strGPSLongitudeRef = QStringLiteral("");
    QString m_strGPSLatitude = QStringLiteral("");
    QString m_strGPSLongitude = QStringLiteral("");
    QString m_strDateTime;
    QString m_strDateTimeOriginal;
    unsigned short* m_pusAWeightmap = nullptr;
    short* m_psMWeightmap = nullptr;
    unsigned short* m_pusAWeightmapPreview = nullptr;
    short* m_psMWeightmapPreview = nullptr;
    bool m_bMWeightmapCleared = false;
    bool m_bMaster = false;
    bool m_bDark = false;
    bool m_bFlat = false;
    bool m_bActive = true;
    bool m_bSynthetic = false;
    float m_fExposureValue = 0.5f;
    bool m_bSyntheticFromPreview = false;

protected:
    // Frees both RGB48 buffers and both automatic maps (manual maps stay).
    void FreeConvertedBuffers();
    // Preview RGB48 from the full buffer.
    void BuildPreviewFromFull();
};
