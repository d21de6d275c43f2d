// The mask panel's construction and its choice of mask: the type buttons (shown
// only when more than one type offers a subtype), the subtype list in display
// order with its active markers, and the change of type that refills the list
// and selects the type's first subtype.
#include "tools/selectivepainter/sepa_maskcontrols.h"

#include "app/ShortcutHelper.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskparam.h"
#include "tools/selectivepainter/sepa_thumbnail.h"
#include "widgets/GUI_Controls.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_HelperText.h"
#include "widgets/GUI_Painting.h"
#include "widgets/GUI_Slider.h"
#include "widgets/hdrdialogs.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScrollBar>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <iostream>

using D = CSePa_MaskDescription;

const D::EType CSePa_MaskControls::s_pType[3] = {D::eTYPE_STANDARD, D::eTYPE_COMPOSITE, D::eTYPE_TEXTURE};

namespace {
constexpr unsigned int kNoSubType = 0xFFFFFFFFu;
constexpr const char* kContext = "CSePa_MaskControls";

QIcon MarkerIcon(const QColor& colour)
{
    QPixmap pixmap(5, 5);
    pixmap.fill(colour);
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    return icon;
}

QSpacerItem* CentringSpacer() { return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }
} // namespace

CSePa_MaskControls::CSePa_MaskControls(const ISePa_DialogState* state, CSePa_MaskContainer* masks,
                                       CSePa_ImageContainer* images, CSePa_Painter* painter, QWidget* parent)
    : CSePa_ControlBase<QScrollArea>(state, parent), pMasks(masks), pImages(images), pPainter(painter)
{
    iconInactive = MarkerIcon(QColor(0, 0, 0, 0));
    iconActive = MarkerIcon(Qt::green);
    for (unsigned int s : {0u, 1u, 2u, 5u, 3u, 4u, 7u, 8u, 9u, 10u, 11u, 6u})
        aStandardOrder.append(s);
    m_Ask = [this](const QString& title, const QString& text) {
        HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
        box.exec();
        return box.YesClicked();
    };

    setFixedWidth(250);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* contents = new QWidget();
    setWidget(contents);
    auto* outer = new QVBoxLayout(contents);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* group = new QGroupBox(tr("Mask control"));
    group->setFixedWidth(220);
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(group);
    outer->addSpacing(14);
    outer->addWidget(group);

    CreateTypeSelector(layout);
    layout->addSpacing(10);
    CreateSubTypeSelector(layout);
    CreateMaskControls(layout);
    CreateGeneralControls(layout);
    layout->addSpacing(10);
    CreateTypeControls(layout, group);
}

CSePa_MaskControls::~CSePa_MaskControls() = default;

QString CSePa_MaskControls::ToolTip(const char* key)
{
    return "<H3><p>" + QCoreApplication::translate(kContext, key) + "</p></H3><p></p>";
}

GUI::CPushButton* CSePa_MaskControls::MakeButton(const char* icon, const char* toolTipKey)
{
    auto* button = new GUI::CPushButton(this);
    button->setFixedSize(30, 30);
    if (*icon)
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setToolTip(ToolTip(toolTipKey));
    return button;
}

GUI::CSlider* CSePa_MaskControls::MakeSlider(const char* label, const char* toolTipKey, float resetRel)
{
    auto* slider = new GUI::CSlider(this, QCoreApplication::translate(kContext, label), tr("-"), tr("+"));
    slider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    slider->setToolTip(ToolTip(toolTipKey));
    slider->SetResetValueFloat(resetRel);
    return slider;
}

void CSePa_MaskControls::CreateTypeSelector(QBoxLayout* layout)
{
    for (int i = 0; i < 3; ++i) {
        if (D::sNumEnabled(s_pType[i]) == 0)
            continue;
        ++uiNumEnabledTypes;
        if (!IsTypeIdxValid(iDefaultTypeIdx))
            iDefaultTypeIdx = i;
    }
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    connect(group, &QButtonGroup::idPressed, this, [this](int id) { OnTypeSelected(id); });

    static const char* const icons[3] = {"SP_ModeEffects", "SP_ModeComposite", "SP_ModeTexture"};
    static const char* const tips[3] = {QT_TRANSLATE_NOOP("CSePa_MaskControls",
                                                          "tooltip Selective Painter Window Type Select Standard"),
                                        QT_TRANSLATE_NOOP("CSePa_MaskControls",
                                                          "tooltip Selective Painter Window Type Select Composite"),
                                        QT_TRANSLATE_NOOP("CSePa_MaskControls",
                                                          "tooltip Selective Painter Window Type Select Texture")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(this);
        button->setFixedSize(30, 30);
        button->setCheckable(true);
        button->setChecked(false);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(icons[i]), QIcon()));
        button->setToolTip(ToolTip(tips[i]));
        // One type alone needs no choice.
        button->setVisible(uiNumEnabledTypes >= 2 && D::sNumEnabled(s_pType[i]) > 0);
        group->addButton(button, i);
        row->addWidget(button);
        apTypeButton[i] = button;
    }
    row->addItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CSePa_MaskControls::CreateSubTypeSelector(QBoxLayout* layout)
{
    pSubTypeSelector = new GUI::CComboBox(this);
    pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pSubTypeSelector->setToolTip(ToolTip("tooltip Selective Painter Window Subtype Selector"));
    layout->addWidget(pSubTypeSelector);
    connect(pSubTypeSelector, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnSubTypeSelected);
}

void CSePa_MaskControls::CreateMaskControls(QBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    layout->addLayout(row);

    pActivateButton = MakeButton("", "tooltip Selective Painter Window Activate Mask");
    pActivateButton->setCheckable(true);
    pActivateButton->setChecked(false);
    row->addWidget(pActivateButton, 0, Qt::AlignLeft);
    connect(pActivateButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);

    pIntensitySlider = MakeSlider(QT_TRANSLATE_NOOP("CSePa_MaskControls", "Intensity"),
                                  "tooltip Selective Painter Window Mask Intensity",
                                  SSePa_MaskParam::sDefaultIntensityRel());
    row->addWidget(pIntensitySlider);
    connect(pIntensitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);

    pRemoveButton = MakeButton("SP_RemoveMask", "tooltip Selective Painter Window Remove Mask");
    row->addWidget(pRemoveButton, 0, Qt::AlignRight);
    connect(pRemoveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
}

void CSePa_MaskControls::CreateGeneralControls(QBoxLayout* layout)
{
    layout->addSpacing(10);
    auto* rows = new QVBoxLayout();
    layout->addLayout(rows);
    auto* first = new QHBoxLayout();
    auto* second = new QHBoxLayout();
    rows->addLayout(first);
    rows->addLayout(second);

    const auto add = [this](QHBoxLayout* row, GUI::CPushButton*& button, const char* icon, const char* tip,
                            Qt::Alignment align, void (CSePa_MaskControls::*slot)()) {
        button = MakeButton(icon, tip);
        row->addWidget(button, 0, align);
        connect(button, &QPushButton::clicked, this, slot);
    };
    add(first, pUndoButton, "SP_Undo", "tooltip Selective Painter Window Undo", Qt::AlignLeft,
        &CSePa_MaskControls::OnUndo);
    first->addItem(CentringSpacer());
    add(first, pInvertButton, "SP_MaskInvert", "tooltip Selective Painter Window Invert Mask", Qt::AlignRight,
        &CSePa_MaskControls::OnInvert);
    add(first, pClearButton, "SP_MaskClear", "tooltip Selective Painter Window Clear Mask", Qt::AlignRight,
        &CSePa_MaskControls::OnClear);

    second->addSpacing(38);
    add(second, pCopyButton, "SP_MaskCopy", "tooltip Selective Painter Window Copy Mask", Qt::AlignLeft,
        &CSePa_MaskControls::OnCopy);
    add(second, pPasteButton, "SP_MaskPaste", "tooltip Selective Painter Window Paste Mask", Qt::AlignLeft,
        &CSePa_MaskControls::OnPaste);
    second->addItem(CentringSpacer());
    add(second, pSaveButton, "SP_save_mask", "tooltip Selective Painter Window Save Mask", Qt::AlignRight,
        &CSePa_MaskControls::OnSave);
    add(second, pLoadButton, "SP_load_mask", "tooltip Selective Painter Window Load Mask", Qt::AlignRight,
        &CSePa_MaskControls::OnLoad);
    second->addSpacing(38);
}

void CSePa_MaskControls::showEvent(QShowEvent* e)
{
    // Every showing starts again at the default type.
    InitTypeSelector();
    QScrollArea::showEvent(e);
}

void CSePa_MaskControls::InitTypeSelector()
{
    if (!IsTypeIdxValid(iDefaultTypeIdx))
        return;
    apTypeButton[iDefaultTypeIdx]->setChecked(true);
    OnTypeSelected(iDefaultTypeIdx, true);
}

void CSePa_MaskControls::OnTypeSelected(int iTypeIdx, bool bForce)
{
    if (!IsTypeIdxValid(iTypeIdx))
        return;
    if (!bForce && iTypeIdx == pTypeControlStack->CurrentIndex())
        return;
    pTypeControlStack->SetCurrentIndex(iTypeIdx);
    InitSubTypeSelector();
    InitTypeControls();
    emit SigUpdate(SePa::eUPDATE_REFRESH);
}

void CSePa_MaskControls::InitSubTypeSelector()
{
    const bool wasBlocked = pSubTypeSelector->blockSignals(true);
    pSubTypeSelector->clear();
    const int t = pTypeControlStack->CurrentIndex();
    if (IsTypeIdxValid(t)) {
        const D::EType type = s_pType[t];
        const unsigned int count = D::sMaxSubTypes(type);
        pSubTypeSelector->setMaxVisibleItems(int(count));
        for (unsigned int p = 0; p < count; ++p) {
            const unsigned int c = MapToSubTypeIdx(t, p);
            if (!D::sIsEnabled(type, c))
                continue;
            pSubTypeSelector->addItem(QIcon(), SubTypeName(t, c), QVariant::fromValue(c));
        }
        if (pSubTypeSelector->count() > 0) {
            pSubTypeSelector->setCurrentIndex(0);
            OnSubTypeSelected(0);
        }
    }
    pSubTypeSelector->blockSignals(wasBlocked);
}

unsigned int CSePa_MaskControls::MapToSubTypeIdx(int iTypeIdx, unsigned int uiPos) const
{
    if (!IsTypeIdxValid(iTypeIdx))
        return kNoSubType;
    if (s_pType[iTypeIdx] == D::eTYPE_STANDARD)
        return uiPos < unsigned(aStandardOrder.size()) ? aStandardOrder[uiPos] : kNoSubType;
    return uiPos;
}

QString CSePa_MaskControls::SubTypeName(int iTypeIdx, unsigned int uiSubTypeIdx) const
{
    QString name = QString::fromLatin1(Helper::pcUNKNOWN);
    if (!IsTypeIdxValid(iTypeIdx))
        return name;
    static const char* const standardKeys[12] = {
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
    };
    const D::EType type = s_pType[iTypeIdx];
    const D::ESubType sub = D::sSubType(type, uiSubTypeIdx);
    if (sub == D::eSUB_INVALID)
        return name;
    switch (type) {
    case D::eTYPE_STANDARD:
        if (sub >= D::eSUB_ORIGINALBLEND && sub <= D::eSUB_CONTRAST_NEG)
            name = QCoreApplication::translate(kContext, standardKeys[sub]);
        break;
    case D::eTYPE_COMPOSITE:
        name = QCoreApplication::translate(kContext, "mask_composite_%1").arg(D::sSubTypeIdx(type, sub) + 1);
        break;
    case D::eTYPE_TEXTURE:
        name = QCoreApplication::translate(kContext, "mask_texture_%1").arg(D::sSubTypeIdx(type, sub) + 1);
        break;
    default: break;
    }
    return name;
}

void CSePa_MaskControls::OnSubTypeSelected(int iCBIdx)
{
    const int t = pTypeControlStack->CurrentIndex();
    if (!IsTypeIdxValid(t) || iCBIdx < 0 || iCBIdx >= pSubTypeSelector->count())
        return;
    const unsigned int c = pSubTypeSelector->itemData(iCBIdx, Qt::UserRole).toUInt();
    const D desc(s_pType[t], c);
    std::cout << "SelectivePainterGroup::OnSubTypeSelected() -> Type: " << int(desc.eType)
              << "   Index: " << desc.SubTypeIdx() << std::endl;
    emit SigSelected(desc);
    emit SigStopPainting();
}

void CSePa_MaskControls::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    if (QShortcut* undo = helper->CreateShortcut(this, QStringLiteral("undo"), CShortcutHelper::eNone))
        connect(undo, &QShortcut::activated, pUndoButton, &QPushButton::click);
}
