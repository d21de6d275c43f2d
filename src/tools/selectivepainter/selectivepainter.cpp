// The selective painter dialog's window, its owned parts laid out in two
// columns and wired so that every part's update flags reach all panels, the
// editing run around the modal loop, emptying, failure reports, shortcuts and
// the geometry that moves all masks and images together. Project files live in
// selectivepainter_project.cpp.
#include "tools/selectivepainter/selectivepainter.h"

#include "app/ShortcutHelper.h"
#include "tools/selectivepainter/sepa_centralcontrols.h"
#include "tools/selectivepainter/sepa_host.h"
#include "tools/selectivepainter/sepa_image.h"
#include "tools/selectivepainter/sepa_imagecontainer.h"
#include "tools/selectivepainter/sepa_maincontrols.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskcontrols.h"
#include "tools/selectivepainter/sepa_maskdescription.h"
#include "tools/selectivepainter/sepa_maskdisplaycontrols.h"
#include "tools/selectivepainter/sepa_pagecontrols.h"
#include "tools/selectivepainter/sepa_paintcontrols.h"
#include "tools/selectivepainter/sepa_painter.h"
#include "tools/selectivepainter/sepa_radar.h"
#include "tools/selectivepainter/sepa_selector.h"
#include "tools/common/toollog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

// The order of construction matters: the painter is given both containers, the panels are given
// the painter and the mask container, and Connect reads members of the finished panels. Clear
// comes last because it uses the painter and containers unchecked, and because signals it causes
// can already reach Update, which needs all six panels.
CSelectivePainter::CSelectivePainter(QWidget* parent) : GUI::CDialog(parent), IProject()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = WindowSize(screen ? screen->geometry().size() : QSize(0, 0));
    iWindowWidth = size.width();
    iWindowHeight = size.height();
    // CustomizeWindowHint switches off the default title bar buttons, so only the hints listed
    // here apply: a title and a close button, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(iWindowWidth, iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Selective Painter Window"));
    setWindowOpacity(1.0);
    // Qt must know the type by name before a queued signal can carry it.
    qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");

    pMaskContainer = new CSePa_MaskContainer(this);
    pImageContainer = new CSePa_ImageContainer();
    pPainter = new CSePa_Painter(this, pMaskContainer, pImageContainer);
    CreateLayout();
    Connect();
    Clear();
}

void CSelectivePainter::CreateLayout()
{
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    columns->addLayout(left);
    columns->addLayout(right);
    // While a panel is being built, the pointers to it and to later panels are still null. The
    // state queries such as MaskColor and BrushParam therefore check their panel and answer with a
    // default.
    pPaintControls = new CSePa_PaintControls(this, pPainter, pMaskContainer, this);
    left->addWidget(pPaintControls);
    pCentralControls = new CSePa_CentralControls(this, pPainter, pMaskContainer, this);
    left->addWidget(pCentralControls);
    pMainControls = new CSePa_MainControls(this, this);
    right->addWidget(pMainControls);
    pMaskDisplayControls = new CSePa_MaskDisplayControls(this, this);
    right->addWidget(pMaskDisplayControls);
    pMaskControls = new CSePa_MaskControls(this, pMaskContainer, pImageContainer, pPainter, this);
    right->addWidget(pMaskControls);
    pPageControls = new CSePa_PageControls(this, this);
    right->addWidget(pPageControls);
}

// Runs once, after CreateLayout, because it dereferences the central and main controls to reach
// the view and the radar.
void CSelectivePainter::Connect()
{
    // Every part reports its changes here; the dialog passes them to all panels.
    CSePa_Image* view = pCentralControls->pImage;
    CSePa_Radar* radar = pMainControls->pRadar;
    connect(pMaskContainer, &CSePa_MaskContainer::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(pPainter, &CSePa_Painter::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(pPaintControls, &CSePa_PaintControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(pCentralControls, &CSePa_CentralControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(view, &CSePa_Image::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(pCentralControls, &CSePa_CentralControls::SigStopPainting, pPaintControls,
            &CSePa_PaintControls::OnStopPainting);
    // View and radar are linked both ways: the view reports its visible area here, and the radar
    // sends a new centre and wheel turns back below.
    connect(view, &CSePa_Image::SigSetZoomAera, radar, &CSePa_Radar::OnSetZoomAera);
    // Second half of the texture choice: the mask controls ask for the selector through
    // SigSelectTexture, and the selector's answer returns to them here.
    connect(pCentralControls->pSelector, &CSePa_Selector::SigTextureSelected, pMaskControls,
            &CSePa_MaskControls::OnTextureSelected);
    connect(pMainControls, &CSePa_MainControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(radar, &CSePa_Radar::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(radar, &CSePa_Radar::SigSetZoomCenter, view, &CSePa_Image::OnSetZoomCenter);
    connect(radar, &CSePa_Radar::SigWheel, view, &CSePa_Image::OnWheel);
    connect(pMaskDisplayControls, &CSePa_MaskDisplayControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(pMaskControls, &CSePa_MaskControls::SigStopPainting, pPaintControls, &CSePa_PaintControls::OnStopPainting);
    connect(pMaskControls, &CSePa_MaskControls::SigSelected, pMaskContainer, &CSePa_MaskContainer::OnSelectMask);
    connect(pMaskControls, &CSePa_MaskControls::SigUpdate, this, &CSelectivePainter::OnUpdate);
    connect(pMaskControls, &CSePa_MaskControls::SigSelectTexture, pCentralControls,
            &CSePa_CentralControls::OnOpenSelector);
}

// Clear runs while every part still exists. The parts then go in reverse order of creation, so the
// painter and the panels are gone before the containers they were handed. Deleting a child widget
// also takes it off its Qt parent's list, so the base class does not delete it again.
CSelectivePainter::~CSelectivePainter()
{
    Clear();
    delete pPageControls;
    pPageControls = nullptr;
    delete pMaskControls;
    pMaskControls = nullptr;
    delete pMaskDisplayControls;
    pMaskDisplayControls = nullptr;
    delete pMainControls;
    pMainControls = nullptr;
    delete pCentralControls;
    pCentralControls = nullptr;
    delete pPaintControls;
    pPaintControls = nullptr;
    delete pPainter;
    pPainter = nullptr;
    delete pImageContainer;
    pImageContainer = nullptr;
    delete pMaskContainer;
    pMaskContainer = nullptr;
}

QSize CSelectivePainter::WindowSize(const QSize& screen)
{
    // In float, as the window always was: 1080 × 0.9 lands on 972, not 971.
    const float width = float(screen.width()) * fWINDOW_SCALE;
    const float height = float(screen.height()) * fWINDOW_SCALE;
    // The fraction is cut off, not rounded: a 1366 × 768 screen gives 1229.4 × 691.2 and so a
    // window of 1229 × 691.
    return QSize(std::max(0, int(width)), std::max(0, int(height)));
}

// The host is looked up on each call and nothing is cached, so the answer follows the picture the
// main window holds now.
Helper::SImageMetric CSelectivePainter::GetSourceImage() const
{
    ISePa_Host* host = SePaHost();
    return host ? host->GetActualPPBuffer() : Helper::SImageMetric();
}

Helper::SImageMetric CSelectivePainter::GetHDRImage() const
{
    ISePa_Host* host = SePaHost();
    return host ? host->GetActualHDRBuffer() : Helper::SImageMetric();
}

// The reference points into the painter, so it must not outlive the dialog.
const SSePa_Data& CSelectivePainter::GetData() const { return pPainter->sData; }

bool CSelectivePainter::IsImageActive() const { return !pCentralControls || pCentralControls->IsImageActive(); }

CSePa_PaintParam::SParam CSelectivePainter::BrushParam() const
{
    return pPaintControls ? pPaintControls->GetPaintParam().GetParam() : CSePa_PaintParam().GetParam();
}

QColor CSelectivePainter::MaskColor() const
{
    return pMaskDisplayControls ? pMaskDisplayControls->GetMaskColor() : QColor(Qt::white);
}

float CSelectivePainter::MaskOpacity() const
{
    return pMaskDisplayControls ? pMaskDisplayControls->GetMaskOpacity() : 1.0f;
}

CSePa_Image* CSelectivePainter::ImageView() const { return pCentralControls ? pCentralControls->pImage : nullptr; }

void CSelectivePainter::RecalculateResult()
{
    if (pPainter)
        pPainter->CalcResult(SSePa_Brush());
}

// The containers get their buffers before the painter and the panels are initialised. Any
// std::exception on the way clears what was already prepared, so a failed run does not leave masks
// without matching images.
bool CSelectivePainter::Init()
{
    ToolLog::Write("CSelectivePainter::Init()");
    try {
        const Helper::SImageMetric source = GetSourceImage();
        pMaskContainer->tCreateMasks(Helper::CSize(source.width, source.height));
        pMaskContainer->tInit();
        const Helper::SImageMetric image = GetSourceImage();
        pImageContainer->tCreateImages(Helper::CSize(image.width, image.height));
        pImageContainer->tInit();
        pPainter->tInit();
        pCentralControls->Init();
        pMainControls->Init();
        pPaintControls->Init();
        return true;
    } catch (const std::exception& e) {
        ProcessException(e, true);
        return false;
    }
}

// Takes the parts in the reverse order of Init. Show calls it after a failed Init too, when Clear
// has already destroyed the masks and images, so each part's Exit must cope with that state.
void CSelectivePainter::Exit()
{
    ToolLog::Write("CSelectivePainter::Exit()");
    pMainControls->Exit();
    pCentralControls->Exit();
    pPainter->Exit();
    pImageContainer->Exit();
    pMaskContainer->Exit();
}

void CSelectivePainter::Clear()
{
    ToolLog::Write("CSelectivePainter::Clear()");
    if (pMaskDisplayControls)
        pMaskDisplayControls->Clear();
    if (pPaintControls)
        pPaintControls->Clear();
    pPainter->ResetData();
    pMaskContainer->DestroyMasks();
    pImageContainer->DestroyImages();
}

// Clearing comes before the box, so the dialog is already empty when the message appears. A failed
// save passes false and keeps the user's masks; Init, loading and the geometry steps pass true,
// since they may stop halfway.
void CSelectivePainter::ProcessException(const std::exception& e, bool clear)
{
    if (clear)
        Clear();
    const QString text = QString("A system error has occurred: %1.").arg(QString::fromLocal8Bit(e.what()));
    ToolLog::Write("CSelectivePainter::ProcessException() -> " + text);
    SePaShowCriticalError(QStringLiteral("Critical Error"), text);
}

void CSelectivePainter::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // Set before the panels get the helper, so that their shortcuts fall under this group.
    helper->SetCategory(QStringLiteral("SelectivePainter"));
    if (pMaskDisplayControls)
        pMaskDisplayControls->CreateShortcuts(helper);
    pCentralControls->CreateShortcuts(helper);
    pPaintControls->CreateShortcuts(helper);
    pMaskControls->CreateShortcuts(helper);
}

bool CSelectivePainter::Show()
{
    const bool initialised = Init();
    // This starting value makes a failed Init end as false without entering the modal loop.
    // Accepting and rejecting both count as true.
    int result = GUI::CDialog::eCONTROLLED_CLOSED;
    if (initialised)
        result = GUI::CDialog::Show();
    Exit();
    const bool answer = initialised && result != GUI::CDialog::eCONTROLLED_CLOSED;
    ToolLog::Write(QString("CSelectivePainter::Show() -> Return value: %1").arg(answer ? 1 : 0));
    return answer;
}

// The last three panels take no flags and refresh on every call, even for 0. A panel that emits
// SigUpdate from its own Update comes straight back here through OnUpdate, so an unconditional
// emit there would recurse without end.
void CSelectivePainter::Update(unsigned int flags)
{
    pCentralControls->Update(flags);
    pMainControls->Update(flags);
    pMaskDisplayControls->Update(flags);
    pPaintControls->Update();
    pMaskControls->Update();
    pPageControls->Update();
}

void CSelectivePainter::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CSelectivePainter::showEvent(QShowEvent* event)
{
    // Done before the base class handles the event, so the panels are already refreshed by then.
    Update(eUPDATE_IMAGE | eUPDATE_RADAR);
    GUI::CDialog::showEvent(event);
}

void CSelectivePainter::reject()
{
    // Otherwise the call is dropped, and the dialog stays open with its modal loop running.
    if (pCentralControls->IsImageActive())
        GUI::CDialog::reject();
}

// Unlike reject, this does not ask whether the image is shown.
void CSelectivePainter::OnClose() { accept(); }

// Applies one step to the masks, then the images, then has the painter prepare its record from the
// result. The step is a generic lambda because the two containers are different types. If the
// images fail after the masks have changed, the sizes would disagree, so a failure clears
// everything.
template <typename F>
void CSelectivePainter::RunGeometry(F&& step)
{
    try {
        step(*pMaskContainer);
        step(*pImageContainer);
        pPainter->PrepareData(false);
    } catch (const std::exception& e) {
        ProcessException(e, true);
    }
}

// Width and height swap: in a 4 × 3 image the top left pixel (0, 0) moves to (2, 0) of a 3 × 4
// result.
void CSelectivePainter::RotateRight()
{
    ToolLog::Write("CSelectivePainter::RotateRight()");
    RunGeometry([](auto& c) { c.tRotateRight(); });
}

// Here pixel (0, 0) of a 4 × 3 image moves to (0, 3), the bottom left corner.
void CSelectivePainter::RotateLeft()
{
    ToolLog::Write("CSelectivePainter::RotateLeft()");
    RunGeometry([](auto& c) { c.tRotateLeft(); });
}

// Turns the picture upside down: with 3 rows, row 0 becomes row 2.
void CSelectivePainter::Flip()
{
    ToolLog::Write("CSelectivePainter::Flip()");
    RunGeometry([](auto& c) { c.tFlip(); });
}

// Swaps left and right: with 4 columns, column 0 becomes column 3.
void CSelectivePainter::Mirror()
{
    ToolLog::Write("CSelectivePainter::Mirror()");
    RunGeometry([](auto& c) { c.tMirror(); });
}

// A left edge of 10 and a right edge of 110 keep columns 10 to 109. The rectangle must lie inside
// the image: an occupied buffer it reaches beyond is not copied and ends as zeros at the new size.
void CSelectivePainter::Crop(const Helper::CRect& rect)
{
    ToolLog::Write("CSelectivePainter::Crop()");
    RunGeometry([&rect](auto& c) { c.tCrop(rect); });
}
