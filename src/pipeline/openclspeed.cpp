// The kernel speed test and kernel.ini.
//
// Some kernels run faster on the CPU even when an OpenCL device is set up. The
// speed test times seven kernels on both on a synthetic 700 x 700 image and sets
// the engine's per-kernel flags that send a kernel to the CPU; kernel.ini in the
// per-user folder keeps them between runs and asks for a new measurement every
// twentieth load. Nothing starts the test: it belongs to the device path, which
// start-up leaves switched off.
#include "pipeline/openclmanager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_registry.h"
#include "pipeline/userfile.h"

namespace {

const char* const kRule = "_____________________________________________________________";
QString g_userFolder;

// The flags in the order kernel.ini stores them; the first eight are read back.
struct Flag {
    const char* key;
    int* value;
};
const Flag kFlags[] = {
    {"forceCPU_MP_calcPixelReExposePicture", &forceCPU_MP_calcPixelReExposePicture},
    {"forceCPU_MP_calcPixelSyntheticExposePicture", &forceCPU_MP_calcPixelSyntheticExposePicture},
    {"forceCPU_MP_calcPixelColorIntensity", &forceCPU_MP_calcPixelColorIntensity},
    {"forceCPU_MP_calcPixelDeNoiseMedian", &forceCPU_MP_calcPixelDeNoiseMedian},
    {"forceCPU_MP_calcPixelSharpen", &forceCPU_MP_calcPixelSharpen},
    {"forceCPU_MP_calcPixelColorSpaceConversion", &forceCPU_MP_calcPixelColorSpaceConversion},
    {"forceCPU_MP_calcPixelDeNoiseLumHD", &forceCPU_MP_calcPixelDeNoiseLumHD},
    {"forceCPU_MP_calcPixelHDLumSharpen", &forceCPU_MP_calcPixelHDLumSharpen},
    {"forceCPU_MP_calcPixelHDRlumentropy", &forceCPU_MP_calcPixelHDRlumentropy},
    {"forceCPU_MP_calcPixelHDRlumrgb", &forceCPU_MP_calcPixelHDRlumrgb},
    {"forceCPU_MP_calcPixelHDRlinear", &forceCPU_MP_calcPixelHDRlinear},
    {"forceCPU_MP_calcPixelHDRloglinear", &forceCPU_MP_calcPixelHDRloglinear},
    {"forceCPU_MP_calcPixelHDRquadriclinear", &forceCPU_MP_calcPixelHDRquadriclinear},
    {"forceCPU_MP_calcPixelHDRsatlig", &forceCPU_MP_calcPixelHDRsatlig},
};
constexpr int kReadFlags = 8;

void SetCurve(MP_Params& p, int row)
{
    float* r = MP_row(p, row);
    for (int k = 0; k < 6; ++k)
        r[2 * k] = r[2 * k + 1] = 0.2f * float(k);
}

void SetCombo(MP_Params& p, int row)
{
    MP_row(p, row)[0] = 0.f;
    MP_row(p, row)[1] = 100.f;
}

namespace SC = SpeedCheckRows;
static_assert(MP_sameRow(ColorIntensityRows::Strength, SC::Value) &&
                  MP_sameRow(ColorIntensityRows::Mask, SC::Mask) &&
                  MP_sameRow(ColorIntensityRows::Layer, SC::Layer) &&
                  MP_sameRow(DeNoiseMedianRows::Sharpness, SC::Value) &&
                  MP_sameRow(DeNoiseMedianRows::Mask, SC::Mask) &&
                  MP_sameRow(DeNoiseMedianRows::Layer, SC::Layer) &&
                  MP_sameRow(SharpenRows::Strength, SC::Value) &&
                  MP_sameRow(SharpenRows::Mask, SC::Mask) &&
                  MP_sameRow(SharpenRows::Layer, SC::Layer),
              "the timed kernels read the standard record alike");

// The standard record with the control's value v.
void Reset(MP_Params& p, float v)
{
    std::memset(MP_row(p, SC::Mask), 0, (SC::Count - SC::Mask) * MP_ROW_BYTES);
    MP_value(p, SC::Value) = v;
    SetCurve(p, SC::Mask);
    SetCombo(p, SC::Layer);
    SetCombo(p, SC::SecondLayer);
}

} // namespace

bool OpenCLManager::PrefersCPU(double cpuMs, double deviceMs, double copyMs)
{
    const double ratio = (cpuMs + copyMs) / deviceMs;
    return ratio < 0.98; // a ratio that is not a number keeps the device
}

void OpenCLManager::SetUserFolder(const QString& folder) { g_userFolder = folder; }

QString OpenCLManager::KernelIniPath()
{
    QString folder = g_userFolder.isEmpty() ? QDir::homePath() + QStringLiteral("/Noctaro standard/") : g_userFolder;
    if (!folder.endsWith('/'))
        folder += '/';
    return folder + QStringLiteral("kernel.ini");
}

bool OpenCLManager::checkKernelSpeed(const char* name, int width, int height, float* src, float* dst, int bppIn,
                                     int bppOut, MP_Params* params, bool upload, bool download, double copyTime)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    auto timed = [&] {
        const double t0 = MP_UI_GetActualTime();
        executeKernel(name, unsigned(width), unsigned(height), src, dst, unsigned(bppIn), unsigned(bppOut), params,
                      -1, 0.f, 0.f, upload, download);
        return MP_UI_CalcTimeDifference(t0);
    };
    MP_UI_SetCalcForceMode(1);
    const double cpu = timed();
    MP_UI_SetCalcForceMode(0);
    const double device = timed();
    const bool useCPU = PrefersCPU(cpu, device, copyTime);
    if (useCPU)
        std::printf("%s --> CPU: %f vs GPU: %f\n", name, cpu, device);
    else
        std::printf("%s --> GPU: %f vs CPU: %f\n", name, device, cpu);
    MP_UI_SetShowExecuteKernelOutput(1);
    return useCPU;
}

void OpenCLManager::compareKernelSpeeds()
{
    const double t0 = MP_UI_GetActualTime();
    std::printf("%s\nChecking kernel specific execution speeds\n", kRule);
    constexpr int W = 700, H = 700;
    constexpr size_t samples = size_t(W) * H * 3;
    std::unique_ptr<uint16_t[]> src(new (std::nothrow) uint16_t[samples]);
    std::unique_ptr<uint16_t[]> dst(new (std::nothrow) uint16_t[samples]);
    auto params = std::make_unique<MP_Params>();
    if (src && dst) {
        for (size_t i = 0; i < samples; ++i)
            src[i] = uint16_t(std::rand() % 32767);
        MP_Params& p = *params;
        std::memset(&p, 0, sizeof(p));
        MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
        p.lummin = 0.1f;
        p.lummax = 0.9f;
        p.previewscalingfactor = 1.f;
        p.kernel_exponent = MP_UI_GetKernelExponent();
        p.loopstep = MP_UI_GetLoopstep();
        auto* s = reinterpret_cast<float*>(src.get());
        auto* d = reinterpret_cast<float*>(dst.get());
        const char* intensity = "MP_calcPixelColorIntensity";
        auto run = [&](bool upload, bool download) {
            Reset(p, 0.4f);
            const double t = MP_UI_GetActualTime();
            executeKernel(intensity, W, H, s, d, 6, 6, &p, -1, 0.f, 0.f, upload, download);
            return MP_UI_CalcTimeDifference(t);
        };
        std::printf("Calulating GPU buffer copy time ...\n");
        run(true, true);
        MP_UI_SetCalcForceMode(0);
        const double withCopy = run(true, true);
        run(true, false);
        const double withoutCopy = run(false, false);
        const double copy = withCopy - withoutCopy;
        std::printf("Time with Buffercopy: %f\nTime without Buffercopy: %f\nTime Buffercopy: %f\n", withCopy,
                    withoutCopy, copy);

        auto check = [&](const char* name, int w, int h) {
            return checkKernelSpeed(name, w, h, s, d, 6, 6, &p, false, false, copy) ? 1 : 0;
        };
        MP_value(p, ReExposePictureRows::Current) = 0.5f;
        MP_value(p, ReExposePictureRows::Target) = 0.5f;
        forceCPU_MP_calcPixelReExposePicture = check("MP_calcPixelReExposePicture", W, H);
        MP_value(p, SyntheticExposePictureRows::Exposure) = 0.4f;
        forceCPU_MP_calcPixelSyntheticExposePicture = check("MP_calcPixelSyntheticExposePicture", W, H);
        Reset(p, 0.4f);
        forceCPU_MP_calcPixelColorIntensity = check(intensity, W, H);
        Reset(p, 0.5f);
        forceCPU_MP_calcPixelDeNoiseMedian = check("MP_calcPixelDeNoiseMedian", W, H);
        Reset(p, 0.5f);
        forceCPU_MP_calcPixelSharpen = check("MP_calcPixelSharpen", W, H);
        for (int i = 0; i < 9; ++i)
            MP_row(p, ColorSpaceConversionRows::Smoothing)[i] = 0.5f;
        forceCPU_MP_calcPixelColorSpaceConversion = check("MP_calcPixelColorSpaceConversion", W, H);
        namespace LumHD = DeNoiseLumHDRows;
        MP_value(p, LumHD::Sharpness) = 0.5f;
        MP_value(p, LumHD::Quality) = 0.445f;
        std::memset(MP_row(p, LumHD::Mask), 0, (LumHD::Count - LumHD::Mask) * MP_ROW_BYTES);
        SetCurve(p, LumHD::Mask);
        SetCombo(p, LumHD::Layer);
        const int lumHD = check("MP_calcPixelDeNoiseLumHD", 500, 500);
        forceCPU_MP_calcPixelDeNoiseLumHD = lumHD;
        forceCPU_MP_calcPixelHDLumSharpen = lumHD;
        // Runs with the hints false leave an image on the device that no caller
        // expects there: it goes with the test's buffers.
        ReleaseDeviceImage();
    }
    std::printf("compareKernelSpeeds: %f ms\n", MP_UI_CalcTimeDifference(t0));
}

bool OpenCLManager::kernelSpeedFromSettings()
{
    const QString path = KernelIniPath();
    if (!QFileInfo::exists(path) || !UserFile::IniUsable(path))
        return false;
    QSettings ini(path, QSettings::IniFormat);
    // Counted in 64 bits: the largest stored counter must not wrap round to a fresh one.
    const qulonglong loaded = qulonglong(ini.value(QStringLiteral("forceCPU_MP_loaded"), 0u).toUInt()) + 1u;
    if (loaded > 19u) {
        forceCPU_MP_loaded = 0;
        return false;
    }
    forceCPU_MP_loaded = int(loaded);
    ini.setValue(QStringLiteral("forceCPU_MP_loaded"), unsigned(loaded));
    for (int i = 0; i < kReadFlags; ++i)
        *kFlags[i].value = int(ini.value(QLatin1String(kFlags[i].key), 0u).toUInt());
    return true;
}

void OpenCLManager::kernelSpeedToSettings()
{
    UserFile::WriteIni(KernelIniPath(), [](QSettings& ini) {
        ini.setValue(QStringLiteral("forceCPU_MP_loaded"), forceCPU_MP_loaded);
        for (const Flag& f : kFlags)
            ini.setValue(QLatin1String(f.key), *f.value);
    });
}

void OpenCLManager::calcPixelPerKernelPack()
{
    std::printf("%s\nCalculating PixelPerKernelPack\n", kRule);
    MP_UI_SetPixelPerKernelPack(8192);
    std::printf("MaxPixelPerKernelPack: %d\n%s\n", MP_UI_GetPixelPerKernelPack(), kRule);
}
