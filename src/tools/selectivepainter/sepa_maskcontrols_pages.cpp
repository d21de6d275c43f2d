// The mask panel's type pages: the stack that shows the selected type's page
// (or an empty placeholder while the mask is inactive) over the group box's
// darkened background, the composite page (a picture placed into the mask,
// with tiling, proportions, zoom, scroll and luminance) and the texture page (one
// of the program's textures with scale, shading and distortion), each ending
// with a button that puts its slider values back to their defaults.
#include "tools/selectivepainter/sepa_host.h"
#include "tools/selectivepainter/sepa_imagecontainer.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskcontrols.h"
#include "tools/selectivepainter/sepa_maskparam.h"
#include "tools/selectivepainter/sepa_thumbnail.h"
#include "widgets/GUI_Controls.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_HelperMath.h"
#include "widgets/GUI_HelperText.h"
#include "widgets/GUI_Slider.h"
#include "widgets/kithost.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <iostream>
#include <span>

using D = CSePa_MaskDescription;
using Stack = CSePa_MaskControls::CTypeControlStack;

namespace {

// One slider of a page: where it is kept, its caption, tooltip key, reset value and slot.
struct SSliderRow {
    // Holds the address of the panel's member pointer, not the slider itself, so the table can be
    // written before any slider exists and AddSliderRows can fill the member in.
    GUI::CSlider** slider;
    const char* label;
    const char* tip;
    // Passed to MakeSlider by both page builders. It comes from the static defaults of the mask
    // record.
    float reset;
    // Takes no value, so the slot has to read the slider through the panel's member.
    void (CSePa_MaskControls::*slot)();
};

// Builds a page's sliders in table order below what the layout holds: each made by
// `make`, kept in its member and connected to its slot.
template <class Make>
void AddSliderRows(CSePa_MaskControls* owner, QBoxLayout* layout, std::span<const SSliderRow> rows, Make make)
{
    // The order inside the loop matters. The member is set before the connection because the slot
    // reads the slider through it, and connecting last keeps any signal raised while the slider is
    // being built from reaching the slot and triggering a calculation.
    for (const SSliderRow& r : rows) {
        *r.slider = make(r);
        layout->addWidget(*r.slider);
        QObject::connect(*r.slider, &GUI::CSlider::SigValueChanged, owner, r.slot);
    }
}

} // namespace

// ---- type page stack

Stack::CTypeControl::CTypeControl(QWidget* parent, QGroupBox* groupBox) : QWidget(parent), pGroupBox(groupBox)
{
    // A page starts with an ignored height so that it does not stretch the stack while another
    // page is showing. ShowCurrentIndex gives the visible page a real height policy.
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    // The name has to match the #TypeControl selector in SetBackground. The selector keeps the
    // gradient on the page itself, so the sliders and buttons on it do not inherit it.
    setObjectName(QStringLiteral("TypeControl"));
}

// The gradient depends on the page's place and height within the group box, so it is worked out
// again for each new size.
void Stack::CTypeControl::resizeEvent(QResizeEvent* e)
{
    SetBackground();
    QWidget::resizeEvent(e);
}

void Stack::CTypeControl::showEvent(QShowEvent* e)
{
    // The layout may have moved the page while it was hidden, which changes its share of the group
    // box without necessarily changing its size.
    SetBackground();
    QWidget::showEvent(e);
}

void Stack::CTypeControl::SetBackground()
{
    // The placeholder is created without a group box and keeps its plain background.
    if (!pGroupBox)
        return;
    // The box is brought to its proper size first, because both its height and the page's position
    // inside it are read right afterwards. The mapping also requires the group box to be an
    // ancestor of the page.
    pGroupBox->adjustSize();
    const int boxHeight = pGroupBox->height();
    const int top = mapTo(pGroupBox, QPoint(0, 0)).y();
    // Guards the two divisions that follow.
    if (boxHeight <= 0)
        return;
    // Both ends of the page become fractions of the box height. In a box 400 high, a page that
    // begins at 100 and is 200 high gets 0.25 and 0.75, so its gradient runs over the middle half
    // of the box's colour range.
    const float start = float(top) / float(boxHeight);
    const float end = float(top + height()) / float(boxHeight);

    bool topOk = false, bottomOk = false;
    // The style codes must resolve to plain hexadecimal digits. If either one does not parse, the
    // method leaves the current style sheet untouched instead of painting a wrong colour.
    const unsigned int topRGB = Kit::ReplaceStyleSheetCodes(QStringLiteral("STYLE_BOXCOLOR+1")).toUInt(&topOk, 16);
    const unsigned int bottomRGB = Kit::ReplaceStyleSheetCodes(QStringLiteral("STYLE_BOXCOLOR")).toUInt(&bottomOk, 16);
    if (!topOk || !bottomOk)
        return;
    const QColor topColour = QColor::fromRgb(QRgb(topRGB));
    const QColor bottomColour = QColor::fromRgb(QRgb(bottomRGB));
    // The box colour is interpolated at the page's upper edge and then darkened. A factor of 115
    // divides the brightness by 1.15, leaving about 87 percent, so the page stands out from the
    // box yet follows its gradient.
    const QColor from = Helper::MathLerp(topColour, bottomColour, start).darker(115);
    const QColor to = Helper::MathLerp(topColour, bottomColour, end).darker(115);

    QString sheet = QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                                   "stop: 0 #ColorStart, stop: 1 #ColorEnd); }");
    // Only the word is replaced and the # before it stays in the sheet, so the helper's text has
    // to follow that sign directly.
    sheet.replace(QStringLiteral("ColorStart"), Helper::RGBToHexString(from.red(), from.green(), from.blue(), 1.0f));
    sheet.replace(QStringLiteral("ColorEnd"), Helper::RGBToHexString(to.red(), to.green(), to.blue(), 1.0f));
    setStyleSheet(sheet);
}

Stack::CTypeControlStack()
{
    // The placeholder takes stack position 0, which moves every type page up by one. It must be
    // added before the pages, since ShowCurrentIndex relies on that offset. It has no parent here
    // because addWidget hands it to the stack.
    auto* placeholder = new CTypeControl(nullptr, nullptr);
    auto* layout = new QVBoxLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    addWidget(placeholder);
}

void Stack::ShowCurrentIndex(bool bShow)
{
    // iCurrentIndex counts types while the stack counts widgets including the placeholder. Type 1
    // is therefore widget 2, and a hidden page selects widget 0 without losing the remembered
    // type.
    const int target = bShow ? iCurrentIndex + 1 : 0;
    if (target == currentIndex())
        return;
    setCurrentIndex(target);
    // A stacked widget sizes itself for its largest page unless a page's policy is ignored. Giving
    // only the visible page a height lets the panel shrink to it, and the size is adjusted after
    // all policies are set.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                 i == target ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_MaskControls::CreateTypeControls(QBoxLayout* layout, QGroupBox* groupBox)
{
    pTypeControlStack = new CTypeControlStack();
    pTypeControlStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    layout->addWidget(pTypeControlStack);
    // The pages are added in the order of s_pType, so an index into that table also finds the
    // page, one position further on in the stack.
    for (D::EType type : s_pType) {
        auto* page = new CTypeControlStack::CTypeControl(groupBox, groupBox);
        auto* pageLayout = new QVBoxLayout(page);
        pTypeControlStack->addWidget(page);
        switch (type) {
        case D::eTYPE_COMPOSITE: CreateCompositeControls(pageLayout); break;
        case D::eTYPE_TEXTURE: CreateTextureControls(pageLayout); break;
        default: CreateStandardControls(pageLayout); break;
        }
        // The standard page gets no widgets, because its builder passes a null button address. Its
        // margins are removed so that the empty page takes up no height.
        if (pageLayout->count() == 0)
            pageLayout->setContentsMargins(0, 0, 0, 0);
    }
}

void CSePa_MaskControls::InitTypeControls()
{
    // Only the selected type's thumbnail is cleared. The index is tested first because it is used
    // to read the type table.
    const int t = pTypeControlStack->CurrentIndex();
    if (!IsTypeIdxValid(t))
        return;
    if (s_pType[t] == D::eTYPE_COMPOSITE)
        pCOM_ImageThumbnail->Clear();
    else if (s_pType[t] == D::eTYPE_TEXTURE)
        pTXT_TextureThumbnail->Clear();
}

// ---- page builders

void CSePa_MaskControls::CreateStandardControls(QBoxLayout* layout) { CreateCommonControls(layout, nullptr); }

void CSePa_MaskControls::CreateCommonControls(QBoxLayout* layout, GUI::CPushButton** ppButton)
{
    // A null button address is how the standard page asks for no defaults button, so this return
    // is an ordinary path.
    if (!layout || !ppButton)
        return;
    // The gap separates the button from the controls above it and is left out when nothing is
    // above.
    if (layout->count() > 0)
        layout->addSpacing(20);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    *ppButton = MakeButton("SP_ToDefault", "tooltip Selective Painter Window Defaults");
    row->addWidget(*ppButton, 0, Qt::AlignLeft);
    // Every page's button leads to the same slot, which acts on whichever mask is selected.
    connect(*ppButton, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
}

void CSePa_MaskControls::CreateCompositeControls(QBoxLayout* layout)
{
    using P = SSePa_MaskParam;
    using M = CSePa_MaskControls;
    pCOM_ImageThumbnail = new CSePa_Thumbnail(true, nullptr);
    pCOM_ImageThumbnail->SetFixedSize(Helper::CSize(165, 123));
    pCOM_ImageThumbnail->setToolTip(ToolTip("tooltip Selective Painter Window Composite Image Selector"));
    layout->addWidget(pCOM_ImageThumbnail, 0, Qt::AlignHCenter);
    connect(pCOM_ImageThumbnail, &QPushButton::clicked, this, &M::COM_OnImageClicked);

    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    // This stretching spacer and its twin after the buttons share the free width, which keeps the
    // two toggles centred.
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    pCOM_TilingButton = MakeButton("SP_Tiling", "tooltip Selective Painter Window Composite Image Tiling");
    pCOM_AutoRatioButton =
        MakeButton("SP_AspectLock", "tooltip Selective Painter Window Composite Image Auto Aspect");
    // Both toggles start released and are connected only after this loop, so setting their initial
    // state cannot reach the slots. UpdateCompositeControls later shows the record's values.
    for (GUI::CPushButton* toggle : {pCOM_TilingButton, pCOM_AutoRatioButton}) {
        toggle->setCheckable(true);
        toggle->setChecked(false);
        row->addWidget(toggle, 0, Qt::AlignLeft);
    }
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    connect(pCOM_TilingButton, &QPushButton::clicked, this, &M::COM_OnTiling);
    connect(pCOM_AutoRatioButton, &QPushButton::clicked, this, &M::COM_OnAutoAspect);

    // The rows appear on the page in this order. QT_TRANSLATE_NOOP only marks a caption for the
    // translation tools and leaves the source text in the table.
    const SSliderRow sliders[] = {
        {&pCOM_RatioSlider, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Aspect"),
         "tooltip Selective Painter Window Composite Image Aspect", P::sCOM_DefaultAspectRel(), &M::COM_OnAspect},
        {&pCOM_ZoomSlider, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Zoom"),
         "tooltip Selective Painter Window Composite Image Zoom", P::sCOM_DefaultZoomRel(), &M::COM_OnZoom},
        {&pCOM_ScrollHSlider, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll horizontal"),
         "tooltip Selective Painter Window Composite Image Scroll Horizontal", P::sCOM_DefaultScrollHRel(),
         &M::COM_OnScrollH},
        {&pCOM_ScrollVSlider, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll vertical"),
         "tooltip Selective Painter Window Composite Image Scroll Vertical", P::sCOM_DefaultScrollVRel(),
         &M::COM_OnScrollV},
        {&pCOM_LuminanceSlider, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"),
         "tooltip Selective Painter Window Composite Image Luminance", P::sCOM_DefaultLuminanceRel(),
         &M::COM_OnLuminance},
    };
    AddSliderRows(this, layout, sliders, [this](const SSliderRow& r) { return MakeSlider(r.label, r.tip, r.reset); });
    CreateCommonControls(layout, &pCOM_DefaultsButton);
}

void CSePa_MaskControls::CreateTextureControls(QBoxLayout* layout)
{
    using P = SSePa_MaskParam;
    using M = CSePa_MaskControls;
    pTXT_TextureThumbnail = new CSePa_Thumbnail(true, nullptr);
    pTXT_TextureThumbnail->SetFixedSize(Helper::CSize(123, 123));
    pTXT_TextureThumbnail->setToolTip(ToolTip("tooltip Selective Painter Window Texture Selector"));
    layout->addWidget(pTXT_TextureThumbnail, 0, Qt::AlignHCenter);
    connect(pTXT_TextureThumbnail, &QPushButton::clicked, this, &M::TXT_OnTextureClicked);

    // A new texture slider needs a row here, a slot that stores its field, and a place in both the
    // value and the enabling part of UpdateTextureControls.
    const SSliderRow sliders[] = {
        {&pTXT_ScaleSlider, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scale"),
         "tooltip Selective Painter Window Texture Scale", P::sTXT_DefaultScaleRel(), &M::TXT_OnScale},
        {&pTXT_SpecularitySlider, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Specularity"),
         "tooltip Selective Painter Window Texture Specularity", P::sTXT_DefaultSpecularityRel(),
         &M::TXT_OnSpecularity},
        {&pTXT_LuminanceSlider, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"),
         "tooltip Selective Painter Window Texture Luminance", P::sTXT_DefaultLuminanceRel(), &M::TXT_OnLuminance},
        {&pTXT_ImageStructureSlider, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Image structure"),
         "tooltip Selective Painter Window Texture Image Structure", P::sTXT_DefaultImageStructureRel(),
         &M::TXT_OnImageStructure},
        {&pTXT_DistortHSlider, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion horizontal"),
         "tooltip Selective Painter Window Texture Distortion Horizontal", P::sTXT_DefaultDistortHRel(),
         &M::TXT_OnDistortH},
        {&pTXT_DistortVSlider, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion vertical"),
         "tooltip Selective Painter Window Texture Distortion Vertical", P::sTXT_DefaultDistortVRel(),
         &M::TXT_OnDistortV},
        {&pTXT_ColorSourceSlider, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Color source"),
         "tooltip Selective Painter Window Texture Color source", P::sTXT_DefaultColorSourceRel(),
         &M::TXT_OnColorSource},
    };
    AddSliderRows(this, layout, sliders, [this](const SSliderRow& r) { return MakeSlider(r.label, r.tip, r.reset); });
    CreateCommonControls(layout, &pTXT_DefaultsButton);
}

// ---- page slots

void CSePa_MaskControls::COM_OnZoom() { StoreSlider(&SSePa_MaskParam::fCOM_ZoomRel, pCOM_ZoomSlider); }
void CSePa_MaskControls::COM_OnScrollH() { StoreSlider(&SSePa_MaskParam::fCOM_ScrollHRel, pCOM_ScrollHSlider); }
void CSePa_MaskControls::COM_OnScrollV() { StoreSlider(&SSePa_MaskParam::fCOM_ScrollVRel, pCOM_ScrollVSlider); }
void CSePa_MaskControls::COM_OnLuminance()
{
    StoreSlider(&SSePa_MaskParam::fCOM_LuminanceRel, pCOM_LuminanceSlider);
}
// The slider is named for the ratio and the record field for the aspect, but both are the same
// value.
void CSePa_MaskControls::COM_OnAspect() { StoreSlider(&SSePa_MaskParam::fCOM_AspectRel, pCOM_RatioSlider); }
void CSePa_MaskControls::TXT_OnScale() { StoreSlider(&SSePa_MaskParam::fTXT_ScaleRel, pTXT_ScaleSlider); }
void CSePa_MaskControls::TXT_OnSpecularity()
{
    StoreSlider(&SSePa_MaskParam::fTXT_SpecularityRel, pTXT_SpecularitySlider);
}
void CSePa_MaskControls::TXT_OnLuminance()
{
    StoreSlider(&SSePa_MaskParam::fTXT_LuminanceRel, pTXT_LuminanceSlider);
}
void CSePa_MaskControls::TXT_OnImageStructure()
{
    StoreSlider(&SSePa_MaskParam::fTXT_ImageStructureRel, pTXT_ImageStructureSlider);
}
void CSePa_MaskControls::TXT_OnDistortH() { StoreSlider(&SSePa_MaskParam::fTXT_DistortHRel, pTXT_DistortHSlider); }
void CSePa_MaskControls::TXT_OnDistortV() { StoreSlider(&SSePa_MaskParam::fTXT_DistortVRel, pTXT_DistortVSlider); }
void CSePa_MaskControls::TXT_OnColorSource()
{
    StoreSlider(&SSePa_MaskParam::fTXT_ColorSourceRel, pTXT_ColorSourceSlider);
}

void CSePa_MaskControls::COM_OnTiling()
{
    SelectedParam().bCOM_Tiling = pCOM_TilingButton->isChecked();
    Recompute();
}

void CSePa_MaskControls::COM_OnAutoAspect()
{
    // While this is on, UpdateCompositeControls disables the aspect slider. The slider's stored
    // value is not changed here.
    SelectedParam().bCOM_AutoAspect = pCOM_AutoRatioButton->isChecked();
    Recompute();
}

// Only announces the current texture index. Nothing is stored until OnTextureSelected receives a
// choice.
void CSePa_MaskControls::TXT_OnTextureClicked() { emit SigSelectTexture(SelectedParam().iTXT_TextureIdx); }

void CSePa_MaskControls::OnTextureSelected(int iTextureIdx)
{
    SSePa_MaskParam& param = SelectedParam();
    // Choosing the texture already in use ends here, which spares a full calculation that would
    // change nothing.
    if (iTextureIdx == param.iTXT_TextureIdx)
        return;
    param.iTXT_TextureIdx = iTextureIdx;
    Recompute();
}

void CSePa_MaskControls::COM_OnImageClicked()
{
    // A cancelled dialog and a failed load both end here, without a recalculation.
    if (!LoadImage())
        return;
    // The next update shows the new picture.
    pCOM_ImageThumbnail->Clear();
    Recompute();
}

void CSePa_MaskControls::Common_OnDefaults()
{
    std::cout << "CSePa_MaskControls::Common_OnDefaults()" << std::endl;
    // Has to come before SelectedParam, which dereferences the selected record.
    if (!pMasks->IsMaskSelected())
        return;
    SelectedParam().SetParamDefaults();
    Recompute();
}

// ---- composite picture

bool CSePa_MaskControls::LoadImage()
{
    const D desc = pMasks->descSelected;
    // The slot number counts within its own type, so the type must be checked before it is used
    // for a composite picture. Texture slot 9, for instance, would point beyond the four composite
    // slots.
    if (!desc.IsValid() || desc.eType != D::eTYPE_COMPOSITE)
        return false;
    ISePa_Host* host = SePaHost();
    const QString path = host ? host->ImageFileDialog() : QString();
    // A missing host also gives an empty path, so this one test covers both that and a cancelled
    // dialog. Past this point the host is known to exist, which the load call relies on.
    if (path.isEmpty())
        return false;
    TSePa_ImageBuffer* image = pImages->AccessCompositeImage(desc.SubTypeIdx());
    if (!image->IsValid())
        return false;
    // The path and size are taken only from a picture that loaded: a failed load
    // leaves the page as it was, not usable with the previous picture under a new name.
    int fileWidth = 0, fileHeight = 0;
    // The buffer's own dimensions go in with its data, and the size of the picture file comes back
    // through the last two arguments. Those are kept in the record as the original size.
    const int result =
        host->LoadImageToRGB48Buffer(path, image->width, image->height, image->data, &fileWidth, &fileHeight);
    QString text;
    // The code only selects the text for the log line. Zero is the one value treated as success,
    // and any other ends the method below.
    switch (result) {
    case 0: text = QStringLiteral("Size: %1 / %2   File: %3").arg(fileWidth).arg(fileHeight).arg(path); break;
    case -8: text = QStringLiteral("MP_NOPATH"); break;
    case -7: text = QStringLiteral("MP_NORESOLUTION"); break;
    case -2: text = QStringLiteral("MP_ZEROPOINTER"); break;
    case -1: text = QStringLiteral("MP_OUTOFMEMORY"); break;
    default: text = QString::fromLatin1(Helper::pcUNKNOWN); break;
    }
    std::cout << "CSePa_MaskControls::LoadImage() -> " << text.toStdString() << std::endl;
    if (result != 0)
        return false;
    SSePa_MaskParam& param = SelectedParam();
    // A path that is not empty is what makes the composite page usable, since
    // UpdateCompositeControls tests it before enabling the sliders and showing the picture.
    param.strCOM_ImagePath = path;
    param.iCOM_OriginalWidth = fileWidth;
    param.iCOM_OriginalHeight = fileHeight;
    image->pParam->bOccupied = true;
    return true;
}

void CSePa_MaskControls::RemoveImage()
{
    const D desc = pMasks->descSelected;
    // OnRemove calls this for a mask of any type, so a standard or texture mask simply passes
    // through unchanged.
    if (!desc.IsValid() || desc.eType != D::eTYPE_COMPOSITE)
        return;
    TSePa_ImageBuffer* image = pImages->AccessCompositeImage(desc.SubTypeIdx());
    if (!image->IsValid())
        return;
    std::cout << "CSePa_MaskControls::RemoveImage()" << std::endl;
    // Only the picture buffer is replaced here. The path and size in the record are left to the
    // caller, and OnRemove resets the record afterwards.
    image->SetCheckerboard();
}

// ---- page refresh

void CSePa_MaskControls::UpdateCompositeControls(const SSePa_MaskParam& param)
{
    // The path decides whether a picture is shown, not the buffer, which may hold the checkerboard
    // after a removal.
    if (!param.strCOM_ImagePath.isEmpty()) {
        const TSePa_ImageBuffer* image =
            pImages->AccessCompositeImage(pMasks->descSelected.SubTypeIdx());
        // An image with a count of zero hands the thumbnail a null pointer along with its
        // dimensions.
        pCOM_ImageThumbnail->Set(Helper::SImageMetric(image->count ? image->data : nullptr,
                                                      Helper::CSize(image->width, image->height)));
    } else {
        pCOM_ImageThumbnail->Clear();
    }
    pCOM_ZoomSlider->SetValueFloat(param.fCOM_ZoomRel, true);
    pCOM_ScrollHSlider->SetValueFloat(param.fCOM_ScrollHRel, true);
    pCOM_ScrollVSlider->SetValueFloat(param.fCOM_ScrollVRel, true);
    pCOM_TilingButton->SetChecked(param.bCOM_Tiling, true);
    pCOM_LuminanceSlider->SetValueFloat(param.fCOM_LuminanceRel, true);
    pCOM_AutoRatioButton->SetChecked(param.bCOM_AutoAspect, true);
    pCOM_RatioSlider->SetValueFloat(param.fCOM_AspectRel, true);

    pCOM_ImageThumbnail->setEnabled(param.bActive);
    // The thumbnail needs only an active mask, because clicking it is how a first picture is
    // chosen. Everything else on the page also needs a picture.
    const bool usable = param.bActive && !param.strCOM_ImagePath.isEmpty();
    for (GUI::CSlider* slider : {pCOM_ZoomSlider, pCOM_ScrollHSlider, pCOM_ScrollVSlider, pCOM_LuminanceSlider})
        slider->SetEnabled(usable);
    pCOM_TilingButton->setEnabled(usable);
    pCOM_AutoRatioButton->setEnabled(usable);
    // The manual aspect applies only while the automatic one is off, so the slider follows both
    // conditions.
    pCOM_RatioSlider->SetEnabled(usable && !param.bCOM_AutoAspect);
    // A fresh record serves as the reference for comparison, so the defaults button is enabled
    // only when there is something to put back.
    const SSePa_MaskParam defaults(SSePa_ParamBase::ePARAM_NONE, SSePa_ParamBase::uiNONE);
    pCOM_DefaultsButton->setEnabled(usable && param.AreParamModified(defaults));
}

void CSePa_MaskControls::UpdateTextureControls(const SSePa_MaskParam& param)
{
    pTXT_TextureThumbnail->Set(param.iTXT_TextureIdx, false);
    pTXT_ScaleSlider->SetValueFloat(param.fTXT_ScaleRel, true);
    pTXT_SpecularitySlider->SetValueFloat(param.fTXT_SpecularityRel, true);
    pTXT_LuminanceSlider->SetValueFloat(param.fTXT_LuminanceRel, true);
    pTXT_ImageStructureSlider->SetValueFloat(param.fTXT_ImageStructureRel, true);
    pTXT_DistortHSlider->SetValueFloat(param.fTXT_DistortHRel, true);
    pTXT_DistortVSlider->SetValueFloat(param.fTXT_DistortVRel, true);
    pTXT_ColorSourceSlider->SetValueFloat(param.fTXT_ColorSourceRel, true);

    pTXT_TextureThumbnail->setEnabled(param.bActive);
    // A negative index means that no texture has been chosen, while index 0 is a real texture. As
    // on the composite page, the thumbnail stays enabled without one so that a texture can be
    // picked.
    const bool usable = param.bActive && param.iTXT_TextureIdx >= 0;
    for (GUI::CSlider* slider : {pTXT_ScaleSlider, pTXT_SpecularitySlider, pTXT_LuminanceSlider,
                                 pTXT_ImageStructureSlider, pTXT_DistortHSlider, pTXT_DistortVSlider,
                                 pTXT_ColorSourceSlider})
        slider->SetEnabled(usable);
    const SSePa_MaskParam defaults(SSePa_ParamBase::ePARAM_NONE, SSePa_ParamBase::uiNONE);
    // With no texture the button stays off even if some values differ from the defaults.
    pTXT_DefaultsButton->setEnabled(usable && param.AreParamModified(defaults));
}
