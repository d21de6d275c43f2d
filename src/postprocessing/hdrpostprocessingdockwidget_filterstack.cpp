// The chosen-operator group "gewählte Filter": the list of the current preset's
// chain, the four hidden stack buttons that carry the bulk activation commands,
// the hidden panorama and radius-display controls, and below the group the empty
// page stack that the catalogue reader fills. Building it also wires the three
// lists to the dock's editing slots; the list's own connections are direct, so
// each slot runs inside the list's event handling. The catalogue lists reach
// addNewOperator from here only: a second connection would add every operator
// twice.
//
// The bulk commands set the rows' check states with the list's signals blocked
// and then carry all states into the chain at once.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "pipeline/postprocessing.h"
#include "postprocessing/operatorlistwidgets.h"
#include "widgets/hdrcollapsible.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

void HDRPostProcessingDockWidget::ConnectToMainWindow(QObject* sender, const char* signal, QWidget* mainWindow)
{
    // The main window may not offer the slot (a bare parent in tests): then there is nothing to highlight.
    if (mainWindow && mainWindow->metaObject()->indexOfSlot("highlightPostProcessingDockWidget()") >= 0)
        connect(sender, signal, mainWindow, SLOT(highlightPostProcessingDockWidget()));
}

void HDRPostProcessingDockWidget::InitializeFilterStack(QWidget* mainWindow)
{
    const auto tip = [](const char* key) { return OperatorCatalogue::ToolTip(tr(key)); };

    m_pChosenFilterGroupBox = new QGroupBox(tr("gewählte Filter"), this);
    m_pChosenFilterGroupBox->setMaximumWidth(285);
    auto* groupLayout = new QVBoxLayout(m_pChosenFilterGroupBox);
    groupLayout->setContentsMargins(11, 5, 11, 11);
    groupLayout->setSpacing(3);
    m_pChosenFilterGroupBox->setToolTip(tip("tooltip gewählte Filter groupBox"));
    m_pContentLayout->addWidget(m_pChosenFilterGroupBox);

    // Not placed in the group: the buttons only carry clicks from the list's menu.
    auto* stackRow = new QHBoxLayout();
    const struct {
        const char* icon;
        const char* tip;
    } stack[4] = {{"StacklistAllActive", "alle gewählten Filter aktivieren"},
                  {"StacklistUptothis", "alle bis zum selektierten Filter einschalten"},
                  {"StacklistOnlythis", "nur selektierten Filter einschalten"},
                  {"StacklistAllInActive", "alle gewählten Filter deaktivieren"}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(this);
        b->setIcon(QIcon::fromTheme(stack[i].icon));
        b->setToolTip(tip(stack[i].tip));
        b->setCheckable(false);
        b->setFixedSize(18, 18);
        stackRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
        ConnectToMainWindow(b, SIGNAL(clicked()), mainWindow);
        m_apStackButtons[i] = b;
    }
    // The layout belongs to no widget; the buttons stay the dock's children.
    delete stackRow;

    m_pChosenFilterList = new _QListWidget(this);
    groupLayout->addWidget(m_pChosenFilterList);
    m_pChosenFilterList->setDragEnabled(true);
    m_pChosenFilterList->setDragDropMode(QAbstractItemView::InternalMove);
    m_iMaxListRows = 200;
    m_pChosenFilterList->setFixedHeight(4182);
    m_pChosenFilterList->setFixedWidth(256);
    m_pChosenFilterList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pChosenFilterList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pChosenFilterList->setMouseTracking(true);

    connect(m_pTonemappingList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
    connect(m_pTonemappingList, &HDRTonemappingListWidget::contextItemAdd, this,
            &HDRPostProcessingDockWidget::addNewOperator);
    connect(m_pPostProcessList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
    connect(m_pPostProcessList, &HDRTonemappingListWidget::contextItemAdd, this,
            &HDRPostProcessingDockWidget::addNewOperator);
    connect(m_pPostProcessSection, &HDRCollapsible::collapse, this,
            &HDRPostProcessingDockWidget::removeFilterButtonMargins);
    // The catalogue list's menu presses the hidden filter buttons.
    using PL = HDRPostProcessListWidget;
    void (PL::*const filterSignals[9])() = {&PL::contextFilterAll,      &PL::contextFilterEnhance,
                                            &PL::contextFilterGeometry, &PL::contextFilterExposure,
                                            &PL::contextFilterColorize, &PL::contextFilterSmooth,
                                            &PL::contextFilterArtistic, &PL::contextFilterPanorama,
                                            &PL::contextFilterNone};
    for (int i = 0; i < 9; ++i) {
        connect(m_pPostProcessList, filterSignals[i], m_apFilterButtons[i], &QPushButton::click);
        m_apFilterButtons[i]->hide();
    }

    const auto direct = Qt::DirectConnection;
    _QListWidget* list = m_pChosenFilterList;
    connect(list, &_QListWidget::itemContextRemoveAllClicked, this, &HDRPostProcessingDockWidget::removeAllOperators,
            direct);
    connect(list, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator, direct);
    connect(list, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingDockWidget::removeOperator, direct);
    connect(list, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator, direct);
    connect(list, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator, direct);
    connect(list, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged, direct);
    connect(list, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator, direct);
    connect(list, &_QListWidget::orderChanged, this, &HDRPostProcessingDockWidget::operatorOrderChanged, direct);
    connect(list, &_QListWidget::contextFilterAllActivate, m_apStackButtons[0], &QPushButton::click);
    connect(list, &_QListWidget::contextFilterAllToggle, m_apStackButtons[1], &QPushButton::click);
    connect(list, &_QListWidget::contextFilterAllSingle, m_apStackButtons[2], &QPushButton::click);
    connect(list, &_QListWidget::contextFilterAllDeactivate, m_apStackButtons[3], &QPushButton::click);
    for (QPushButton* b : m_apStackButtons)
        b->hide();

    QListWidget* lists[3] = {m_pTonemappingList, m_pPostProcessList, m_pChosenFilterList};
    for (QListWidget* l : lists)
        ConnectToMainWindow(l, SIGNAL(itemClicked(QListWidgetItem*)), mainWindow);
    for (QListWidget* l : lists) {
        l->setMouseTracking(true);
        connect(l, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }

    auto* bottom = new QHBoxLayout();
    groupLayout->addLayout(bottom);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pChosenFilterGroupBox);
    m_pPanoramaCheckBox->setToolTip(tip("tooltip 360 Grad Panorama mode"));
    bottom->addWidget(m_pPanoramaCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingDockWidget::panoramaModeClicked);
    m_pPanoramaCheckBox->hide();
    m_pRadiusDisplayButton = new QPushButton(m_pChosenFilterGroupBox);
    m_pRadiusDisplayButton->setIcon(QIcon::fromTheme("RadiusDisplay"));
    m_pRadiusDisplayButton->setToolTip(tip("Tooltip Radiusanzeige ein/aus"));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setEnabled(true);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    bottom->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::radiusDisplayClicked);
    m_pRadiusDisplayButton->hide();

    m_pContentLayout->addSpacing(-14);
    m_pParameterStack = new QStackedWidget(this);
    m_pContentLayout->addWidget(m_pParameterStack);
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    // Without a bound preset there is no chain behind the rows.
    if (!m_pCurrentPostProcessing)
        return;
    QObject* from = sender();
    _QListWidget* list = m_pChosenFilterList;
    const int n = list->count();
    const bool wasBlocked = list->blockSignals(true);
    const auto setRow = [list](int row, bool on) {
        list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    };
    if (from == m_apStackButtons[0] || from == m_apStackButtons[3]) {
        for (int r = 0; r < n; ++r)
            setRow(r, from == m_apStackButtons[0]);
    } else if (from == m_apStackButtons[1]) {
        int last = 0;
        for (int r = 0; r < n; ++r) {
            if (list->item(r)->isSelected())
                last = r;
        }
        for (int r = 0; r < n; ++r)
            setRow(r, r <= last);
    } else if (from == m_apStackButtons[2]) {
        for (int r = 0; r < n; ++r)
            setRow(r, list->item(r)->isSelected());
    }
    list->blockSignals(wasBlocked);

    RebuildOperatorActive();
    QVector<SOperator>& chain = m_pCurrentPostProcessing->m_vecOperators;
    for (int i = 0; i < n && i < chain.size(); ++i)
        chain[i].bActive = m_abOperatorActive[i];
    UpdatePostProcessing(true, false);
    updateListHeader();
}
