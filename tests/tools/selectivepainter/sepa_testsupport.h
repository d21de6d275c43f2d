// What the selective painter's container tests share: the slot configuration
// they run under (standard slots 0 and 7, composite and texture slot 0, or a
// wider one), a main window stand-in whose data-buffer batch is the program's
// real parallel writer and reader, and a scratch folder.
#pragma once

#include "engine/MP_calc.h"
#include "mainwindow/documents/documentreaders.h"
#include "tools/selectivepainter/sepa_maskdescription.h"
#include "widgets/kithost.h"

#include <QTemporaryDir>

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
class RealBufferHost : public Kit::IMainWindowHost {
public:
    explicit RealBufferHost(bool compressed = false)
        : previousHost_(Kit::MainWindowHost()), previousMode_(MP_UI_GetBufferCompressionMode())
    {
        MP_UI_SetBufferCompressionMode(compressed ? 1 : 0);
        Kit::SetMainWindowHost(this);
    }
    ~RealBufferHost() override
    {
        Kit::SetMainWindowHost(previousHost_);
        MP_UI_SetBufferCompressionMode(previousMode_);
    }
    RealBufferHost(const RealBufferHost&) = delete;
    RealBufferHost& operator=(const RealBufferHost&) = delete;

    QString ReplaceStyleSheetCodes(QString text, int) override { return text; }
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
    void InterpretReceivedMessage(QString, bool) override {}
    bool SaveProjectFromFilePath(QString) override { return false; }
    QString PerUserFolder() const override { return QString(); }
    bool IsShowInfoActChecked() const override { return false; }
    void SetShowInfoActChecked(bool) override {}
    QRect WindowGeometry() const override { return QRect(); }

private:
    Kit::IMainWindowHost* previousHost_;
    int previousMode_;
};

} // namespace sepatest
