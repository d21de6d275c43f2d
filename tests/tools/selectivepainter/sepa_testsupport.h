// What the selective painter's container tests share: the slot configuration
// they run under (standard slots 0 and 7, composite and texture slot 0, or a
// wider one), a main window stand-in whose data-buffer batch is the program's
// real parallel writer and reader, a painter host, and the selector's texture
// slots 800..863 filled with generated textures.
#pragma once

#include "engine/MP_calc.h"
#include "engine/MP_textures.h"
#include "mainwindow/documents/documentreaders.h"
#include "support/engine_start.h"
#include "tools/selectivepainter/sepa_dialogstate.h"
#include "tools/selectivepainter/sepa_host.h"
#include "tools/selectivepainter/sepa_maskdescription.h"
#include "tools/selectivepainter/sepa_selector.h"
#include "widgets/kithost.h"

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <cstdint>
#include <vector>

namespace sepatest {

using D = CSePa_MaskDescription;

inline void narrowSlots(D::SubTypeList& standard, D::SubTypeList& composite, D::SubTypeList& texture)
{
    standard = {D::eSUB_ORIGINALBLEND, D::eSUB_BLUR};
    composite = {D::eSUB_COMPOSITE_1};
    texture = {D::eSUB_TEXTURE_1};
}

// Every slot of every type.
inline void allSlots(D::SubTypeList& standard, D::SubTypeList& composite, D::SubTypeList& texture)
{
    standard.clear();
    for (int s = D::eSUB_ORIGINALBLEND; s <= D::eSUB_CONTRAST_NEG; ++s)
        standard << D::ESubType(s);
    composite = {D::eSUB_COMPOSITE_1, D::eSUB_COMPOSITE_2, D::eSUB_COMPOSITE_3, D::eSUB_COMPOSITE_4};
    texture.clear();
    for (int s = D::eSUB_TEXTURE_1; s <= D::eSUB_TEXTURE_16; ++s)
        texture << D::ESubType(s);
}

// Installs a slot configuration for one test and restores the product's.
struct Slots {
    explicit Slots(D::ConfigurationHook hook = &narrowSlots) { D::sSetConfigurationHook(hook); }
    ~Slots() { D::sSetConfigurationHook(nullptr); }
};

// The data-buffer batch through the program's own writer and reader, raw or
// compressed, registered while alive. The engine must have been started.
class RealBufferHost : public Kit::IDataBuffers {
public:
    explicit RealBufferHost(bool compressed = false)
        : previousHost_(Kit::DataBuffers()), previousMode_(MP_UI_GetBufferCompressionMode())
    {
        MP_UI_SetBufferCompressionMode(compressed ? 1 : 0);
        Kit::SetDataBuffers(this);
    }
    ~RealBufferHost() override
    {
        Kit::SetDataBuffers(previousHost_);
        MP_UI_SetBufferCompressionMode(previousMode_);
    }
    RealBufferHost(const RealBufferHost&) = delete;
    RealBufferHost& operator=(const RealBufferHost&) = delete;

    int MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                          int* bpp) override
    {
        return Documents::MT_SaveDataBuffer(count, names, buffers, widths, heights, bpp);
    }
    int MT_LoadDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                          int* bpp) override
    {
        return Documents::MT_LoadDataBuffer(count, names, buffers, widths, heights, bpp);
    }

private:
    Kit::IDataBuffers* previousHost_;
    int previousMode_;
};

// The painter's main window: two synthetic RGB48 pictures, a scripted file
// dialog answer, the program's real grey and RGB48 image loaders, and the mask
// writer's last hand-over recorded. Registered while alive.
class PainterHost : public ISePa_Host {
public:
    PainterHost() : previous_(SePaHost()) { SetSePaHost(this); }
    ~PainterHost() override { SetSePaHost(previous_); }
    PainterHost(const PainterHost&) = delete;
    PainterHost& operator=(const PainterHost&) = delete;

    // Source and HDR pictures of one size: a ramp, and the ramp darkened.
    void SetImages(int width, int height)
    {
        source.assign(size_t(width) * height * 3, 0);
        hdr.assign(source.size(), 0);
        for (size_t i = 0; i < source.size(); ++i) {
            source[i] = (unsigned short)((i * 977) % 65536);
            hdr[i] = (unsigned short)(source[i] / 2);
        }
        sourceSize = hdrSize = Helper::CSize(width, height);
    }

    Helper::SImageMetric GetActualPPBuffer() override
    {
        return source.empty() ? Helper::SImageMetric() : Helper::SImageMetric(source.data(), sourceSize);
    }
    Helper::SImageMetric GetActualHDRBuffer() override
    {
        return hdr.empty() ? Helper::SImageMetric() : Helper::SImageMetric(hdr.data(), hdrSize);
    }
    QString ImageFileDialog() override { return dialogAnswer; }
    int LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* samples) override
    {
        return Documents::LoadImageToGrey16Buffer(path, width, height, samples);
    }
    int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* samples, int* fileWidth,
                               int* fileHeight) override
    {
        return Documents::LoadImageToRGB48Buffer(path, width, height, samples, fileWidth, fileHeight);
    }
    void SaveGrey16BufferToImage(int width, int height, const unsigned short* samples) override
    {
        saved.assign(samples, samples + size_t(width) * height);
        savedSize = Helper::CSize(width, height);
    }

    std::vector<unsigned short> source, hdr, saved;
    Helper::CSize sourceSize, hdrSize, savedSize;
    QString dialogAnswer;

private:
    ISePa_Host* previous_;
};

// Slots 800..863, each a 4 x 4 RGB48 texture of its own grey, freed afterwards.
class GeneratedTextures {
public:
    GeneratedTextures()
    {
        testsupport::StartEngineOnce();
        for (int slot = CSePa_Selector::iFIRST_SLOT; slot <= CSePa_Selector::iLAST_SLOT; ++slot) {
            MP_UI_AllocTextureData(slot, 4, 4, 6, 1);
            auto* p = static_cast<uint16_t*>(MP_UI_GetTexturePointer(slot));
            std::fill(p, p + 4 * 4 * 3, uint16_t(1000 * (slot - CSePa_Selector::iFIRST_SLOT) + 500));
        }
    }
    ~GeneratedTextures()
    {
        for (int slot = CSePa_Selector::iFIRST_SLOT; slot <= CSePa_Selector::iLAST_SLOT; ++slot)
            MP_UI_FreeTextureData(slot);
    }
};

// A dialog's state as a test arranges it: every answer from the dialog's own,
// except those the test replaces (its own window width, or panels of its own).
class StateOver : public ISePa_DialogState {
public:
    explicit StateOver(ISePa_DialogState& inner) : inner_(inner) {}
    Helper::SImageMetric GetSourceImage() const override { return inner_.GetSourceImage(); }
    Helper::SImageMetric GetHDRImage() const override { return inner_.GetHDRImage(); }
    bool IsImageActive() const override { return imageActive ? imageActive() : inner_.IsImageActive(); }
    CSePa_PaintParam::SParam BrushParam() const override { return inner_.BrushParam(); }
    QColor MaskColor() const override { return inner_.MaskColor(); }
    float MaskOpacity() const override { return inner_.MaskOpacity(); }
    CSePa_Image* ImageView() const override { return imageView ? imageView() : inner_.ImageView(); }
    int WindowWidth() const override { return windowWidth >= 0 ? windowWidth : inner_.WindowWidth(); }
    void RecalculateResult() override { inner_.RecalculateResult(); }

    std::function<bool()> imageActive;
    std::function<CSePa_Image*()> imageView;
    int windowWidth = -1;

private:
    ISePa_DialogState& inner_;
};

} // namespace sepatest
