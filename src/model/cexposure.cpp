// A photo: buffers, loading from a bitmap, conversion and brightness matching.
#include "model/cexposure.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_preview.h"
#include "engine/MP_stats.h"
#include "model/exposureprepare.h"
#include "pipeline/loadingservices.h"
#include "pipeline/imageloader.h"
#include "pipeline/openclmanager.h"
#include "pipeline/rawdevelop.h"
#include "pipeline/rawdevelopmentoptions.h"
#include "pipeline/rgb16conversion.h"

namespace {

// A zeroed map: fresh pages cost no memory until written, so the maps of a single
// photo, which nothing paints, stay free.
template <typename T>
T* AllocMap(unsigned width, unsigned height)
{
    size_t bytes = 0;
    if (__builtin_mul_overflow(size_t(width) * size_t(height), sizeof(T), &bytes))
        return nullptr;
    return static_cast<T*>(std::calloc(bytes, 1));
}

template <typename T>
void ZeroMap(T* map, unsigned width, unsigned height)
{
    if (map)
        std::memset(map, 0, size_t(width) * height * sizeof(T));
}

// Runs a kernel in place on the full buffer, without progress.
void RunInPlace(const char* kernel, unsigned short* buffer, unsigned width, unsigned height, MP_Params* params)
{
    auto* data = reinterpret_cast<float*>(buffer);
    OpenCLManager::getInstance()->executeKernel(kernel, width, height, data, data, 6, 6, params, -1, 0.0f, 0.0f,
                                                true, true);
}

} // namespace

CExposure::CExposure() = default;

CExposure::~CExposure()
{
    std::free(m_pusAWeightmap);
    std::free(m_psMWeightmap);
    std::free(m_pusAWeightmapPreview);
    std::free(m_psMWeightmapPreview);
}

bool CExposure::CreateBuffer()
{
    std::free(m_pusAWeightmap);
    m_pusAWeightmap = AllocMap<unsigned short>(m_uiWidth, m_uiHeight);
    if (!m_pusAWeightmap) {
        SendOutOfMemMessage();
        return false;
    }
    // Manual maps that already exist keep what was painted once they were cleared.
    const bool manualExisted = m_psMWeightmap != nullptr, manualPreviewExisted = m_psMWeightmapPreview != nullptr;
    if (!m_psMWeightmap && !(m_psMWeightmap = AllocMap<short>(m_uiWidth, m_uiHeight))) {
        SendOutOfMemMessage();
        return false;
    }
    std::free(m_pusAWeightmapPreview);
    m_pusAWeightmapPreview = AllocMap<unsigned short>(m_uiPreviewWidth, m_uiPreviewHeight);
    if (!m_pusAWeightmapPreview) {
        SendOutOfMemMessage();
        return false;
    }
    if (!m_psMWeightmapPreview && !(m_psMWeightmapPreview = AllocMap<short>(m_uiPreviewWidth, m_uiPreviewHeight))) {
        SendOutOfMemMessage();
        return false;
    }
    if (!IExposure::CreateBuffer())
        return false;
    // Every new buffer and map is zeroed already; only manual maps from before that
    // were never cleared are.
    if (!m_bMWeightmapCleared) {
        if (manualExisted)
            ZeroMap(m_psMWeightmap, m_uiWidth, m_uiHeight);
        if (manualPreviewExisted)
            ZeroMap(m_psMWeightmapPreview, m_uiPreviewWidth, m_uiPreviewHeight);
        m_bMWeightmapCleared = true;
    }
    return true;
}

void CExposure::ClearBuffer()
{
    ZeroMap(m_pusAWeightmap, m_uiWidth, m_uiHeight);
    ZeroMap(m_pusAWeightmapPreview, m_uiPreviewWidth, m_uiPreviewHeight);
    if (!m_bMWeightmapCleared) {
        ZeroMap(m_psMWeightmap, m_uiWidth, m_uiHeight);
        ZeroMap(m_psMWeightmapPreview, m_uiPreviewWidth, m_uiPreviewHeight);
        m_bMWeightmapCleared = true;
    }
    IExposure::ClearBuffer();
}

QString CExposure::ExtractFileName(const QString& path) { return ImageLoading::ExtractFileName(path); }

bool CExposure::own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination, bool multithreaded)
{
    return ImageLoading::ConvertToRGB16(bitmap, destination, multithreaded);
}

void CExposure::SetFilePath(const QString& path)
{
    m_strFilePath = path;
    m_strFileName = ExtractFileName(path);
}

bool CExposure::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap) {
        ImageLoading::AddMessage(1,
                                 ExtractFileName(path) + QStringLiteral(": ") +
                                     QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."),
                                 ImageLoading::MSG_ERROR);
        return false;
    }
    SetFilePath(path);
    m_uiWidth = FreeImage_GetWidth(bitmap);
    m_uiHeight = FreeImage_GetHeight(bitmap);
    CalcPreviewSize(m_uiWidth, m_uiHeight, MP_UI_GetPreviewSize(), m_uiPreviewWidth, m_uiPreviewHeight);
    return true;
}

bool CExposure::Prepare(FIBITMAP* bitmap, float luminanceEstimate)
{
    if (!CreateBuffer()) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        return false;
    }
    if (!ConvertToExposure(bitmap, luminanceEstimate))
        return false;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusBuffer, float(m_uiWidth), float(m_uiHeight));
    return true;
}

void CExposure::FreeConvertedBuffers()
{
    FreeFullBuffer();
    std::free(m_pusPreviewBuffer);
    std::free(m_pusAWeightmap);
    std::free(m_pusAWeightmapPreview);
    m_pusPreviewBuffer = nullptr;
    m_pusAWeightmap = nullptr;
    m_pusAWeightmapPreview = nullptr;
}

void CExposure::BuildPreviewFromFull()
{
    if (!m_pusBuffer || !m_pusPreviewBuffer)
        return;
    MP_UI_zoomPreviewPicture(m_pusBuffer, m_pusPreviewBuffer, float(m_uiPreviewWidth), float(m_uiPreviewHeight),
                             float(m_uiPreviewWidth), float(m_uiWidth), float(m_uiHeight), 0.0f, 0.0f,
                             float(m_uiWidth), float(m_uiHeight));
}

bool CExposure::ConvertToExposure(FIBITMAP*& bitmap, float luminanceEstimate)
{
    FreeConvertedBuffers();
    if (!bitmap)
        return false;
    // A bitmap of another size than the one Load saw would be read past its end.
    if (FreeImage_GetWidth(bitmap) != m_uiWidth || FreeImage_GetHeight(bitmap) != m_uiHeight || !CreateBuffer()) {
        FreeImage_Unload(bitmap);
        bitmap = nullptr;
        return false;
    }
    const bool show = MP_UI_GetShowExecuteKernelOutput() != 0;
    double start = MP_UI_GetActualTime();
    const bool converted = own_FreeImage_ConvertToRGB16(bitmap, m_pusBuffer, true);
    m_SensorNoise = ImageLoading::SensorNoiseOf(bitmap);
    if (show)
        std::printf("%11.4f ms own_FreeImage_ConvertToRGB16\n", MP_UI_CalcTimeDifference(start));
    FreeImage_Unload(bitmap);
    bitmap = nullptr;
    if (!converted) {
        ImageLoading::AddMessage(1,
                                 m_strFileName + QStringLiteral(": ") +
                                     QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."),
                                 ImageLoading::MSG_ERROR);
        return false;
    }

    ReExposeRAWPrv(luminanceEstimate);
    const Model::SPrePassPlan prepared = Model::RunPreparationPrePass(m_pusBuffer, m_uiWidth, m_uiHeight,
                                                                      m_strFileName,
                                                                      ImageLoading::RawDevelopmentOptions());
    // Brightened or denoised on the way in, the buffer no longer holds the noise the sensor left.
    if (luminanceEstimate >= 0.0f || prepared.highQualityDenoise || prepared.hotPixels || prepared.mask != 0)
        m_SensorNoise = {};
    if (ImageLoading::RawDevelopmentOptions().AlignmentRebuildsPreview())
        return true;

    start = MP_UI_GetActualTime();
    BuildPreviewFromFull();
    if (show)
        std::printf("%11.4f ms MP_UI_zoomPreviewPicture(%d,%d) to (%d,%d)\n", MP_UI_CalcTimeDifference(start),
                    int(m_uiWidth), int(m_uiHeight), int(m_uiPreviewWidth), int(m_uiPreviewHeight));
    return true;
}

void CExposure::ReExpose(float exposureValue)
{
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    MP_value(params, ReExposePictureRows::Current) = m_fExposureValue;
    MP_value(params, ReExposePictureRows::Target) = exposureValue;
    if (m_pusPreviewBuffer)
        RunInPlace("MP_calcPixelReExposePicture", m_pusPreviewBuffer, m_uiPreviewWidth, m_uiPreviewHeight, &params);
    if (m_pusBuffer)
        RunInPlace("MP_calcPixelReExposePicture", m_pusBuffer, m_uiWidth, m_uiHeight, &params);
    m_fExposureValue = exposureValue;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusBuffer, float(m_uiWidth), float(m_uiHeight));
}

void CExposure::ReExposeRAWPrv(float luminanceEstimate)
{
    if (!(luminanceEstimate >= 0.0f))
        return;
    const int forceMode = MP_UI_GetCalcForceMode();
    const int showOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetCalcForceMode(1);
    MP_UI_SetShowExecuteKernelOutput(0);

    m_fExposureValue = 0.5f;
    const float current = MP_UI_GetAverageLuminance(m_pusBuffer, float(m_uiWidth), float(m_uiHeight));
    const float d = luminanceEstimate - current;
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    float slider = 0.5f + sign * 0.5f * std::pow(std::fabs(d), 0.175f);
    slider = std::min(std::max(slider, 0.01f), 1.0f);
    ReExpose(slider);
    m_fExposureValue = 0.5f;
    std::printf("Raw:%f, Preview:%f - Slider:%f -> New:%f\n", double(current), double(luminanceEstimate),
                double(slider), double(m_fAvgLuminance));

    MP_UI_SetCalcForceMode(forceMode);
    MP_UI_SetShowExecuteKernelOutput(showOutput);
}
