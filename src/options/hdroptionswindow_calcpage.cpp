// The options dialog's calculation page, built but never shown: quality and
// sample rate, smoothing, exposure curve, tone-mapping iterations and the
// luminance weights with their previews.
#include "options/hdroptionswindow.h"
#include "options/optionspagekit.h"

#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"
#include "widgets/kithost.h"

#include <QIcon>
#include <QPushButton>

using namespace OptionsPageKit;

namespace {

// The previews' frame: inset border, grey 46 background.
QLabel* PreviewLabel(QWidget* parent, QSize size, const QString& tip)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    // Without scaling, a pixmap is drawn at its own size in the middle. The 2 pixel border lies
    // inside the fixed size, so a label of 101 by 101 leaves 97 by 97 for the picture.
    label->setScaledContents(false);
    // arg fills every %1 at once, giving rgb(46,46,46). The border colour code is still in the
    // string then and is left to ReplaceStyleSheetCodes, which Qt needs because it can't read that
    // code as a colour.
    label->setStyleSheet(Kit::ReplaceStyleSheetCodes(
        QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                       "background: rgb(%1,%1,%1);")
            .arg(46)));
    label->setToolTip(tip);
    return label;
}

} // namespace

// Builds the groups from top to bottom, with inner naming the layout of the current group and row
// the current line in it. The sliders, combo boxes and previews are stored in members first, and
// their signals are joined at the very end. Only the sample rate buttons are connected while they
// are made, which is harmless to the order because clicked needs a click.
void HDROptionsWindow::BuildCalcPage()
{
    // Never shown: created without a parent and deleted by the destructor.
    QWidget* page = m_pPropertiesCalc = Page(nullptr, "properties_calc");
    QVBoxLayout* inner = nullptr;
    const char* grey = "stop:0 #3f3f3f, stop:1 #bfbfbf";

    QGroupBox* quality = Group(tr("Qualität"), page, &inner);
    inner->addWidget(new QLabel(tr("Warnung CalcOptions"), quality), 0, Qt::AlignLeft);
    QHBoxLayout* row = Row(inner);
    // The line is made of three parts side by side: a column with the two sliders, the preview,
    // and a column with the sample rate buttons. Nested layouts keep the columns independent in
    // height and spacing.
    auto* sliders = new QVBoxLayout();
    row->addLayout(sliders);
    m_pQualitySlider = Slider(quality, tr("Berechnungsqualität"), tr("minimal"), tr("maximal"), "%", 1, 200, 5,
                              grey, 100, 320);
    m_pQualitySlider->setToolTip(ToolTip("m_pQualitySlider"));
    m_pSuperquadricSlider =
        Slider(quality, tr("Superquadrik"), tr("klein"), tr("groß"), "%", 1, 100, 5, grey, 50, 320);
    m_pSuperquadricSlider->setToolTip(ToolTip("m_pSuperquadricSlider"));
    sliders->addWidget(m_pQualitySlider);
    sliders->addWidget(m_pSuperquadricSlider);
    row->addSpacing(10);
    m_pQualityLabel = PreviewLabel(quality, QSize(101, 101), ToolTip("m_pQualityLabel"));
    row->addWidget(m_pQualityLabel);
    row->addSpacing(10);
    auto* rates = new QVBoxLayout();
    rates->setSpacing(13);
    row->addLayout(rates);
    auto* rateLabel = FixedLabel(tr("Abtastrate"), 160, quality);
    rateLabel->setFixedHeight(18);
    rates->addWidget(rateLabel, 0, Qt::AlignTop);
    // QT_TR_NOOP only marks the texts for the translation tools and leaves them as they are; the
    // lookup happens in the loop through tr. The order gives the button index, so "niedrig" is 0
    // and "ultimativ" is 5.
    static const char* const rateNames[] = {QT_TR_NOOP("niedrig"), QT_TR_NOOP("normal"), QT_TR_NOOP("hoch"),
                                            QT_TR_NOOP("ultra"),   QT_TR_NOOP("extrem"), QT_TR_NOOP("ultimativ")};
    // The bound 6 has to match both the number of names and the size of the button array.
    for (int i = 0; i < 6; ++i) {
        m_pSampleRateButton[i] = new QPushButton(tr(rateNames[i]), quality);
        // Checkable buttons keep their state after a click, but nothing here makes them exclude
        // one another: there is no button group and no autoExclusive. Checking one therefore
        // doesn't release the others by itself.
        m_pSampleRateButton[i]->setCheckable(true);
        m_pSampleRateButton[i]->setFixedSize(181, 18);
        // Only "extrem" (4) and "ultimativ" (5) are drawn flat.
        m_pSampleRateButton[i]->setFlat(i >= 4);
        m_pSampleRateButton[i]->setToolTip(ToolTip("Tooltip Abtastrate low"));
        rates->addWidget(m_pSampleRateButton[i], 0, Qt::AlignLeft);
        // All six buttons share one slot. As clicked isn't emitted by setChecked, code can set the
        // state of a button without calling it.
        connect(m_pSampleRateButton[i], &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
    }
    row->addSpacing(131);

    QGroupBox* hdr = Group(tr("HDR Optionen"), page, &inner);
    // From here row names a new line in the HDR group; the quality line stays in its own group's
    // layout.
    row = Row(inner);
    m_pBlurModeLabel = FixedLabel(tr("Glättungsmodus"), 160, hdr);
    m_pBlurModeComboBox = new GUI::CComboBox(hdr);
    m_pBlurModeComboBox->setFixedWidth(150);
    for (const char* e : {QT_TR_NOOP("Linear"), QT_TR_NOOP("Bilinear"), QT_TR_NOOP("Trilinear"), QT_TR_NOOP("Quadlinear")})
        m_pBlurModeComboBox->addItem(tr(e));
    m_pBlurModeComboBox->setToolTip(ToolTip("m_pBlurModeComboBox"));
    row->addWidget(m_pBlurModeLabel);
    row->addWidget(m_pBlurModeComboBox);
    inner->addSpacing(5);
    auto* separator = new QWidget(hdr);
    // At a height of one pixel the widget is nothing but its border, which makes it a dividing
    // line across the group.
    separator->setFixedHeight(1);
    separator->setStyleSheet(Kit::ReplaceStyleSheetCodes(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;")));
    inner->addWidget(separator);
    inner->addSpacing(5);
    row = Row(inner);
    // The range is symmetrical around 0, so the curve can be moved towards dark (down to -100) as
    // well as towards bright (up to 100).
    m_pOptimizeSlider = Slider(hdr, tr("Belichtungskurve"), tr("dunkel"), tr("hell"), "%", -100, 100, 5,
                               "stop:0 #0f0f0f, stop:1 #efefef", 0, 320);
    m_pOptimizeSlider->setToolTip(ToolTip("m_pOptimizeSlider"));
    // Half as high as the other previews: 101 by 51 outside, 97 by 47 within the border.
    m_pOptimizeLabel = PreviewLabel(hdr, QSize(101, 51), ToolTip("m_pOptimizeLabel"));
    row->addWidget(m_pOptimizeSlider);
    row->addSpacing(10);
    row->addWidget(m_pOptimizeLabel);

    QGroupBox* tm = Group(tr("Tonemapping Optionen"), page, &inner);
    m_pTM3dRSlider = Slider(tm, tr("Iterationen"), tr("keine"), tr("maximal"), " ", 0, 20, 1,
                            "stop:0 #1f1f1f, stop:1 #dfdfdf", 0, 320);
    m_pTM3dRSlider->setToolTip(ToolTip("Tooltip Options m_pTM3dRSlider"));
    inner->addWidget(m_pTM3dRSlider);

    QGroupBox* lum = Group(tr("Luminanzkonvertierung"), page, &inner);
    row = Row(inner);
    m_pLuminancePresetsLabel = FixedLabel(tr("Voreinstellungen"), 160, lum);
    m_pLuminancePresetsComboBox = new GUI::CComboBox(lum);
    m_pLuminancePresetsComboBox->setFixedWidth(150);
    // Each entry carries a number as item data, and that number isn't its position: "SDTV" sits at
    // index 2 with data 3, "HDTV" at index 3 with data 2. Look a preset up by its data, since the
    // index gives a different number. "Benutzer" has -1 and becomes current as the first entry.
    m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
    m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
    m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
    m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
    m_pLuminancePresetsComboBox->setToolTip(ToolTip("m_pLuminancePresetsComboBox"));
    row->addWidget(m_pLuminancePresetsLabel);
    row->addWidget(m_pLuminancePresetsComboBox);
    row = Row(inner);
    row->setSpacing(10);
    // The three weight sliders share one column, with the colour preview, the arrow and the grey
    // preview to their right.
    auto* weights = new QVBoxLayout();
    row->addLayout(weights);
    m_pLuminanceRSlider = Slider(lum, tr("Rot"), QString(), QString(), "%", 0, 100, 5,
                                 "stop:0 #080000, stop:1 #f80000", 50, 320);
    m_pLuminanceGSlider = Slider(lum, tr("Grün"), QString(), QString(), "%", 0, 100, 5,
                                 "stop:0 #000800, stop:1 #00f800", 50, 320);
    m_pLuminanceBSlider = Slider(lum, tr("Blau"), QString(), QString(), "%", 0, 100, 5,
                                 "stop:0 #000008, stop:1 #0000f8", 50, 320);
    m_pLuminanceRSlider->setToolTip(ToolTip("m_pLuminanceRSlider"));
    m_pLuminanceGSlider->setToolTip(ToolTip("m_pLuminanceGSlider"));
    m_pLuminanceBSlider->setToolTip(ToolTip("m_pLuminanceBSlider"));
    for (HDRSlider* s : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
        weights->addWidget(s);
    m_pLuminanceColorLabel = PreviewLabel(lum, QSize(101, 101), ToolTip("m_pLuminanceColorLabel"));
    m_pLuminanceArrowLabel = new QLabel(lum);
    m_pLuminanceArrowLabel->setFixedSize(34, 101);
    m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
    // If the icon theme has no such entry, the empty fallback icon yields a null pixmap and the
    // label stays blank. Its fixed size of 34 by 101 still keeps the two previews apart.
    m_pLuminanceArrowLabel->setPixmap(
        QIcon::fromTheme("PfeilRechts", QIcon()).pixmap(QSize(32, 16), QIcon::Normal, QIcon::Off));
    // The size can be read before any layout has run, because setFixedSize resizes the label at
    // once. Both previews thus stay equally large when the colour label's size is changed.
    m_pLuminanceGrayLabel = PreviewLabel(lum, m_pLuminanceColorLabel->size(), ToolTip("m_pLuminanceGrayLabel"));
    row->addWidget(m_pLuminanceColorLabel);
    row->addWidget(m_pLuminanceArrowLabel);
    row->addWidget(m_pLuminanceGrayLabel);

    // Joined only now, when the controls and previews of all groups exist. Entries and start
    // values set above therefore call no slot, and no slot can run while a member pointer of this
    // page is still unset.
    connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
    connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
    connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);
    connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);
    connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
            &HDROptionsWindow::luminancePresetSelected);
    // The three weights share one slot, as a change of any one of them alters the same mix.
    for (HDRSlider* s : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
        connect(s, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
}
