// The post-processing dock's construction, in the order its parts depend on: the
// global pointer before any tool area (they reach the dock through it), the
// catalogue lists and the page stack before the first catalogue is read (the
// reader appends pages), and the whole catalogue before the lists are filled and
// the dock mode is applied. Every step writes its time to standard output.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_math.h"
#include "postprocessing/denoisearea.h"
#include "postprocessing/dockmodes.h"
#include "postprocessing/editorexportarea.h"
#include "postprocessing/operatorlistwidgets.h"
#include "postprocessing/ppchaineditor.h"
#include "postprocessing/pprunsource.h"
#include "postprocessing/ppcatalogue.h"
#include "postprocessing/ppcataloguelists.h"
#include "postprocessing/radararea.h"
#include "widgets/hdrcollapsible.h"

#include <QStackedWidget>
#include <QVBoxLayout>
#include <iostream>

HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget = nullptr;

const QColor HDRPostProcessingDockWidget::s_PPOperatorColors[8] = {
    OperatorCatalogue::TypeColor(0), OperatorCatalogue::TypeColor(1), OperatorCatalogue::TypeColor(2),
    OperatorCatalogue::TypeColor(3), OperatorCatalogue::TypeColor(4), OperatorCatalogue::TypeColor(5),
    OperatorCatalogue::TypeColor(6), OperatorCatalogue::TypeColor(7)};

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags),
      m_pCatalogue(std::make_unique<HDRPPCatalogue>(
          [this](const CatalogueElement& op, const QString& name, OperatorCatalogue::Report& report) {
              Pages()->BuildPage(op, name, report);
          }))
{
    m_sInfoText = QString("");
    m_dStepStart = MP_UI_GetActualTime();
    // An empty title bar that carries the mode buttons instead of the standard one.
    auto* titleBar = new QWidget();
    titleBar->setLayout(m_pSecondLayout);
    titleBar->setFixedWidth(width() - 10);
    setTitleBarWidget(titleBar);
    m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(19);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    g_pHDRPostProcessingDockWidget = this;
    StepDone("Clear Data");
    // The optimizer's rows start at optimum 0.5 with their stored trend, as its area builds them.
    StepDone("SetupOptimizerTrends");

    InitializeEditingMode();
    StepDone("InitializeEditingMode");
    // The export buttons follow the editing-mode buttons in the title area.
    m_pExportArea = new HDREditorExportArea(this, m_pSecondLayout);
    StepDone("InitializeExportArea");
    m_pRadarArea = new HDRRadarArea(this);
    m_pContentLayout->addWidget(m_pRadarArea);
    StepDone("InitializeRadarLabel");
    StepDone("InitializeExpertInfoArea");
    InitializeDeNoiseArea();
    StepDone("InitializeDeNoiseArea");
    InitializeTonemappingPostprocessList(parent);
    StepDone("InitializeTonemappingPostprocessList");
    InitializeGreyConversion();
    StepDone("InitializeGreyConversion");
    InitializeFilmtypes();
    StepDone("InitializeFilmtypes");
    InitializeMultipleTonemapping();
    StepDone("InitializeMultipleTonemapping");
    InitializeStructureDetection();
    StepDone("InitializeStructureDetection");
    InitializeOptimizerArea();
    StepDone("InitializeOptimizerArea");
    InitializeColorTones();
    StepDone("InitializeColorTones");
    InitializeStencilPainter();
    StepDone("InitializeStencilPainter");
    InitializeWebAnimArea();
    StepDone("InitializeWebAnimArea");
    InitializeFilterStack(parent);
    StepDone("InitializeFilterStack");

    m_pCatalogue->LoadMainCatalogue();
    StepDone("AddEffectsToStackedWidget");
    m_pCatalogue->LoadAddonCatalogues();
    StepDone("Addons AddEffectsToStackedWidget");

    m_pLists->AddEffectsToListWidgets();
    StepDone("AddEffectsToListWidgets");
    StepDone("RecalcExpertInfoArea");
    m_pChain->updateListHeader();
    StepDone("updateListHeader");
    QListWidget* tonemapping = m_pLists->TonemappingList();
    tonemapping->setFixedHeight(std::max(69, 18 * tonemapping->count() - 3));
    m_dStepStart = MP_UI_GetActualTime();
    SetDynamicStyleSheets();
    StepDone("SetDynamicStyleSheets");
    m_pLists->ResetAllFilterButtons();
    StepDone("ResetAllFilterButtons");
    m_pModes->SetParts({TonemappingSection(), PostProcessSection(), RadarSection(), ChosenFilterGroup(),
                        ChosenFilterList(), Pages()->Stack(),
                        [this](const QString& title) { return ToolAreaGroup(title); }});
    m_pModes->SetupDockWidgetByMode();
    StepDone("SetupDockWidgetByMode");
    // Registered once the catalogue is complete: presets read from now on are checked against it.
    m_pRunSource = std::make_unique<HDRPPRunSource>(HDRPPRunSource::SAreas{
        this, m_pFilmTypeArea, m_pDenoiseArea, m_pOptimizerArea, m_pColorTonesArea});
    Services::SetPostProcessingDock(m_pRunSource.get());
    Model::SetNoiseDisplay(m_pDenoiseArea);
    m_pCatalogue->Publish();
}

// Members (the catalogue withdraws its kernels), then the project registration,
// then the dock base go; the pages die with the dock's widgets. The list items are
// not the dock's to delete.
HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // The global pointer is read across the interface; it must never outlive the dock.
    if (g_pHDRPostProcessingDockWidget == this)
        g_pHDRPostProcessingDockWidget = nullptr;
    if (Services::PostProcessingDock() == m_pRunSource.get())
        Services::SetPostProcessingDock(nullptr);
}

void HDRPostProcessingDockWidget::StepDone(const char* name)
{
    std::cout << " " << static_cast<long long>(MP_UI_CalcTimeDifference(m_dStepStart)) << " ms - " << name
              << std::endl;
    m_dStepStart = MP_UI_GetActualTime();
}
