// Buffer converters: one chunk of host pixels (one row piece, every plane
// interleaved in the host's sample type) becomes three samples per pixel in the
// hand-over file's layout: big-endian 16-bit for the PPM file, native floats for
// the PFM file. One converter is made per export; its arrays live inside the
// object, so no chunk allocates. Misuse throws EError; oversize requests return false.
#pragma once

#include "plugin/pierror.h"
#include "plugin/pihelpers.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

// The host image's sample family.
enum EInputFormat : int32_t { IF_NONE = 0, IF_RGB = 1, IF_GRAY = 2 };

class IConvertBuffer {
public:
    virtual ~IConvertBuffer() = default;
    virtual bool Create(EInputFormat format, unsigned planes) = 0;
    virtual void Destroy() = 0;
    // Chunk width in pixels.
    virtual unsigned GetMaxPixel() const = 0;
    virtual bool SetData(const void* source, unsigned sourceBytes, unsigned pixels) = 0;
    virtual bool ConvertData(unsigned pixels) = 0;
    // Hands out the converted chunk; valid until the next SetData or ConvertData.
    virtual bool GetData(void** output, unsigned* outputBytes, unsigned pixels) = 0;
};

template <typename TOut, typename TIn> class CConvertBuffer : public IConvertBuffer {
public:
    static constexpr unsigned kSamples = 30000;
    static constexpr unsigned kMaxChunk = 10000;

    CConvertBuffer() { Reset(); }
    ~CConvertBuffer() override { Destroy(); }

    bool Create(EInputFormat format, unsigned planes) override
    {
        Guard(format != IF_NONE && planes != 0);
        Reset();
        eFormat = format;
        uiPlanes = planes;
        uiMaxPixel = _hlp::MathMin(kSamples / _hlp::MathMax(planes, 3u), kMaxChunk);
        if (uiMaxPixel == 0)
            return false;
        uiInPixelSize = uiPlanes * unsigned(sizeof(TIn));
        uiOutPixelSize = 3 * unsigned(sizeof(TOut));
        uiInBufferSize = kSamples * unsigned(sizeof(TIn));
        uiOutBufferSize = kSamples * unsigned(sizeof(TOut));
        return true;
    }

    void Destroy() override { Reset(); }

    unsigned GetMaxPixel() const override
    {
        Guard(IsValid());
        return uiMaxPixel;
    }

    bool SetData(const void* source, unsigned sourceBytes, unsigned pixels) override
    {
        Guard(source != nullptr && sourceBytes != 0);
        GuardPixels(pixels);
        const uint64_t bytes = uint64_t(pixels) * uiInPixelSize;
        if (bytes > uiInBufferSize || bytes > sourceBytes)
            return false;
        std::memcpy(aIn, source, std::size_t(bytes));
        return true;
    }

    bool ConvertData(unsigned pixels) override
    {
        GuardPixels(pixels);
        if (eFormat != IF_RGB && eFormat != IF_GRAY)
            return false;
        for (unsigned i = 0; i < pixels; ++i) {
            if (eFormat == IF_RGB)
                ConvertRGB(3 * i, i * uiPlanes);
            else
                ConvertGray(3 * i, i * uiPlanes);
        }
        return true;
    }

    bool GetData(void** output, unsigned* outputBytes, unsigned pixels) override
    {
        Guard(output != nullptr && outputBytes != nullptr);
        GuardPixels(pixels);
        const uint64_t bytes = uint64_t(pixels) * uiOutPixelSize;
        if (bytes > uiOutBufferSize)
            return false;
        *output = aOut;
        *outputBytes = unsigned(bytes);
        return true;
    }

    // One sample in the file's representation (see the specialisations below).
    static TOut Convert(TIn v);

    void ConvertRGB(unsigned outIndex, unsigned inIndex)
    {
        Guard(outIndex <= kSamples - 3 && inIndex <= kSamples - 3);
        for (unsigned k = 0; k < 3; ++k)
            aOut[outIndex + k] = Convert(aIn[inIndex + k]);
    }

    void ConvertGray(unsigned outIndex, unsigned inIndex)
    {
        Guard(outIndex <= kSamples - 3 && inIndex <= kSamples - 1);
        const TOut v = Convert(aIn[inIndex]);
        aOut[outIndex] = aOut[outIndex + 1] = aOut[outIndex + 2] = v;
    }

    bool IsValid() const
    {
        return uiPlanes && uiMaxPixel && uiInPixelSize && uiOutPixelSize && uiInBufferSize && uiOutBufferSize &&
               eFormat != IF_NONE;
    }

    void Reset()
    {
        uiPlanes = uiMaxPixel = uiInPixelSize = uiOutPixelSize = uiInBufferSize = uiOutBufferSize = 0;
        eFormat = IF_NONE;
        _hlp::MiscFill(aIn, kSamples, TIn(0));
        _hlp::MiscFill(aOut, kSamples, TOut(0));
    }

    uint32_t uiPlanes;
    uint32_t uiMaxPixel;
    uint32_t uiInPixelSize;
    uint32_t uiOutPixelSize;
    uint32_t uiInBufferSize;
    uint32_t uiOutBufferSize;
    EInputFormat eFormat;
    TIn aIn[kSamples];
    TOut aOut[kSamples];

private:
    void GuardPixels(unsigned pixels) const { Guard(IsValid() && pixels != 0 && pixels <= uiMaxPixel); }
};

// 8-bit host samples: v x 257, most significant byte first.
template <> inline uint16_t CConvertBuffer<uint16_t, uint8_t>::Convert(uint8_t v)
{
    return _hlp::EndianSwap(_hlp::MapTo16Bit(v));
}

// 16-bit host samples run 0..32768; above that they are full scale.
template <> inline uint16_t CConvertBuffer<uint16_t, uint16_t>::Convert(uint16_t v)
{
    return _hlp::EndianSwap(_hlp::MapTo16Bit(float(v) / 32768.0f));
}

// Float samples pass unchanged, in the processor's (little-endian) order.
template <> inline float CConvertBuffer<float, float>::Convert(float v) { return v; }
