// Cases of a prepared kernel parameter record, shared by the dispatcher's test
// (the record as executeKernel hands it on) and the engine's test of the entry
// that prepares it: a kernel, an image size, engine settings and the caller's
// rows, with the hash of the completed record.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/MP_Params.h"
#include "engine/MP_calc.h"

namespace recordcases {

struct Case {
    const char* kernel;
    unsigned width, height;
    int panorama;           // engine settings in force during the dispatch
    float quality;
    float sampleRate;
    float animCount;
    float tmExponent, tmSlider;
    float kernelExponent;   // the caller's field
    float scaling;          // previewscalingfactor
    float strength;         // p[0][0]
    int splineRow;          // row given six knots, -1 for none
    int geometryRow;        // row whose slots `usedSlot` and 0 are set, -1 for none
    int usedSlot;
    uint64_t golden;
};

inline const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"MP_calcPixelDeNoiseLumHD", 40, 30, 0, 0.5f, 0.65f, 0.f, 1.f, 0.f, 2.f, 1.f, 0.3f, 2, 4, 2,
         0x85d5123cf8e2d45eull},
        {"MP_calcPixelDeNoiseLumHD", 41, 29, 1, 1.f, 0.9f, 3.f, 0.7f, 0.3f, 4.f, 0.5f, 0.8f, 2, 4, 31,
         0xaa76ffef18f163a2ull},
        {"MP_calcPixelMaskLocalContrast", 123, 77, 0, 0.75f, 0.65f, 1.f, 1.f, 0.f, 3.f, 0.5f, 0.4f, 7, 9, 5,
         0xbb72dc5c05eea33bull},
        {"MP_calcPixelTMfattal", 17, 13, 1, 0.5f, 0.4f, 0.f, 0.55f, 0.64f, 2.f, 0.25f, 0.6f, 5, 7, -1,
         0x4522fa0ce3d47c2aull},
        {"MP_calcPixelDeNoiseMedian", 7, 5, 0, 0.5f, 0.65f, 0.f, 1.f, 0.f, 2.f, 1.f, 0.9f, 1, 3, 0,
         0x037dbe1072b35a02ull},
        {"MP_calcPixelEnhance", 64, 48, 0, 1.2f, 0.65f, 0.f, 1.f, 0.f, 2.f, 1.f, 1.f, 3, 5, 7,
         0x276cf8b5ca4f0b49ull},
        {"MP_calcPixelNoSuchKernel", 9, 600, 0, 0.5f, 0.65f, 2.f, 1.f, 0.f, 2.5f, 1.f, 0.5f, -1, -1, -1,
         0xa126b4f2b80a35d1ull},
        {"MP_calcPixelColorSpaceConversion", 700, 3, 0, 0.5f, 1.f, 0.f, 1.f, 0.f, 2.f, 1.f, 0.5f, -1, -1, -1,
         0x0842627948f9da1bull},
    };
    return cases;
}

// The record the caller fills before the dispatch: a fixed pattern in every
// row, the case's strength, knots and geometry slots.
inline MP_Params CallerRecord(const Case& c)
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.kernel_exponent = c.kernelExponent;
    p.previewscalingfactor = c.scaling;
    p.y_offset = 99;
    p.geometry_needed = 77;
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i)
            p.p[r][i] = float((r * 37 + i * 11) % 101) / 100.f;
    p.p[0][0] = c.strength;
    if (c.splineRow >= 0) {
        const float knots[12] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.45f, 0.6f, 0.7f, 0.8f, 0.75f, 1, 0.9f};
        std::memcpy(p.p[c.splineRow], knots, sizeof(knots));
    }
    if (c.geometryRow >= 0) {
        for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s)
            p.p[c.geometryRow][8 * s] = 0.f;
        p.p[c.geometryRow][0] = 1.f;
        if (c.usedSlot >= 0)
            p.p[c.geometryRow][8 * c.usedSlot] = c.usedSlot == 31 ? std::nanf("") : 2.f;
    }
    return p;
}

// Sets the case's engine settings for its lifetime and restores the previous ones.
class EngineSettings {
public:
    explicit EngineSettings(const Case& c)
        : m_pano(MP_UI_GetPanoramaMode()), m_quality(MP_UI_GetCalculationQuality()),
          m_rate(MP_UI_GetKernelSampleRate()), m_anim(MP_UI_GetAnimCount()),
          m_tmExp(MP_UI_GetTMEdgeProtectExponent()), m_tmSlider(MP_UI_GetTMEdgeProtectExponentSlider())
    {
        Apply(c.panorama, c.quality, c.sampleRate, c.animCount, c.tmExponent, c.tmSlider);
    }
    ~EngineSettings() { Apply(m_pano, m_quality, m_rate, m_anim, m_tmExp, m_tmSlider); }
    EngineSettings(const EngineSettings&) = delete;
    EngineSettings& operator=(const EngineSettings&) = delete;

private:
    static void Apply(int pano, float quality, float rate, float anim, float tmExp, float tmSlider)
    {
        MP_UI_SetPanoramaMode(pano);
        MP_UI_SetCalculationQuality(quality);
        MP_UI_SetKernelSampleRate(rate);
        MP_UI_SetAnimCount(anim);
        MP_UI_SetTMEdgeProtectExponent(tmExp);
        MP_UI_SetTMEdgeProtectExponentSliderValue(tmSlider);
    }
    int m_pano;
    float m_quality, m_rate, m_anim, m_tmExp, m_tmSlider;
};

// FNV-1a over every byte of the record up to the depth-map pointer (the
// pointer and the padding before it carry nothing the dispatcher writes).
inline uint64_t RecordHash(const MP_Params& p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(&p);
    const size_t n = offsetof(MP_Params, depthmapheight) + sizeof(p.depthmapheight);
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

} // namespace recordcases
