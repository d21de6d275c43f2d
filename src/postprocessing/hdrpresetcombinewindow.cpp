// The preset combine dialog (see hdrpresetcombinewindow.h).
#include "postprocessing/hdrpresetcombinewindow.h"

#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/presetfiles.h"
#include "widgets/GUI_Controls.h"
#include "widgets/kithost.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <iostream>

namespace {

// Wraps the text as rich text without escaping it, so markup inside a translation takes effect.
QString ToolTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

} // namespace

// Builds the widgets and leaves both selectors empty; showEvent fills them at each opening.
// `library` is used there, in presetSelected and in confirmClicked without a null check, so it
// must be valid whenever the dialog is shown.
HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* library)
    : HDRInfoDialog(parent), m_pLibrary(library)
{
    setWindowIcon(QIcon::fromTheme("PresetCombine"));
    setWindowTitle(tr("Voreinstellungen kombinieren"));
    auto* outer = new QVBoxLayout();
    MainLayout()->addLayout(outer);

    auto* page = new QWidget();
    page->setObjectName("combine_addition");
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    pageLayout->setSpacing(20);
    page->setStyleSheet(Kit::ReplaceStyleSheetCodes(".QWidget { background: #STYLE_BACKGROUND+1; }"));

    // Builds one selector with its tile below. The pointers come in by reference, so the call sets
    // the members themselves. Both selectors share the slot presetSelected, which ignores the
    // index it is given and reads both.
    auto column = [&](GUI::CComboBox*& selector, HDRPresetGroupBox*& tile, const char* selectorTip,
                      const char* tileTip) {
        auto* layout = new QVBoxLayout();
        auto* selectorRow = new QHBoxLayout();
        selectorRow->setContentsMargins(0, 0, 0, 0);
        selector = new GUI::CComboBox(page);
        selector->setToolTip(ToolTip(tr(selectorTip)));
        selector->setMaxVisibleItems(15);
        connect(selector, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &HDRPresetCombineWindow::presetSelected);
        selectorRow->addWidget(selector);
        layout->addLayout(selectorRow);
        tile = CreatePreviewTile(page, tileTip);
        layout->addWidget(tile);
        return layout;
    };
    auto* row = new QHBoxLayout();
    // QT_TR_NOOP marks the texts for the translation tools, which cannot see them in the lambda's
    // tr() call on a variable.
    row->addLayout(column(m_pSelectorA, m_pPreviewA, QT_TR_NOOP("PostProcessing Preset A"),
                          QT_TR_NOOP("tooltip Preset Groupbox A")));
    row->addSpacing(10);
    auto* plus = new QLabel(page);
    plus->setPixmap(QIcon::fromTheme("PresetCombineAdd").pixmap(32, 32));
    plus->setAlignment(Qt::AlignCenter);
    plus->setScaledContents(false);
    row->addWidget(plus);
    row->addSpacing(10);
    row->addLayout(column(m_pSelectorB, m_pPreviewB, QT_TR_NOOP("PostProcessing Preset B"),
                          QT_TR_NOOP("tooltip Preset Groupbox B")));
    pageLayout->addLayout(row);
    auto* resultRow = new QHBoxLayout();
    resultRow->setAlignment(Qt::AlignCenter);
    m_pResult = CreatePreviewTile(page, QT_TR_NOOP("tooltip Preset Groupbox Result"));
    m_pResult->Label()->setFixedSize(596, 320);
    resultRow->addWidget(m_pResult);
    pageLayout->addLayout(resultRow);

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName("combine_presets_tab");
    outer->addWidget(m_pTabWidget);
    m_pTabWidget->addTab(page, tr("Addieren"));
    // Connected after addTab, because adding the first tab already emits currentChanged. That way
    // tabChanged first runs from showEvent, after the old info text has been saved.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);

    auto* buttons = new QHBoxLayout();
    // The empty widget takes the spare width, which pushes the two fixed-size buttons to the
    // right.
    buttons->addWidget(new QWidget(this));
    m_pConfirmButton = new QPushButton(tr("Kombinieren"), this);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    for (auto [button, tip] : {std::pair{m_pConfirmButton, QT_TR_NOOP("Kombinieren ausführen")},
                               std::pair{m_pCancelButton, QT_TR_NOOP("Kombinieren abbrechen")}}) {
        button->setFixedSize(106, 34);
        button->setToolTip(ToolTip(tr(tip)));
        buttons->addWidget(button);
    }
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    outer->addLayout(buttons);
    outer->setAlignment(Qt::AlignRight | Qt::AlignBottom);

    m_pConfirmButton->setFocus();
    CreateInfoArea();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

// Makes a tile for display: its label cannot be checked and its buttons are hidden. It shows no
// preset until ShowPreview gives it a file.
HDRPresetGroupBox* HDRPresetCombineWindow::CreatePreviewTile(QWidget* page, const char* tip)
{
    auto* tile = new HDRPresetGroupBox(page, true);
    tile->setToolTip(ToolTip(tr(tip)));
    tile->Label()->m_bCheckable = false;
    tile->HideAllButtons();
    return tile;
}

// 'A' gives "_tempA.ini" in the per-user folder. The names are fixed, so each new selection
// overwrites the scratch files of the one before.
QString HDRPresetCombineWindow::ScratchPath(char which)
{
    return PPPresets::Host().PerUserFolder() + QStringLiteral("_temp%1.ini").arg(QLatin1Char(which));
}

void HDRPresetCombineWindow::showEvent(QShowEvent* event)
{
    // Has to come before tabChanged, which replaces the info text; done() puts the saved text
    // back.
    if (Kit::IViewHost* views = Kit::ViewHost())
        m_sSavedInfoText = views->InfoDockHtml();
    // setCurrentIndex emits nothing when the index stays the same, so with tab 0 already current
    // the handler is called directly.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);
    // Each opening gets its own target path, set before presetSelected writes to it. A confirmed
    // run leaves both flags set; without the reset, RemoveResult would act on the new path and
    // done() would keep an unconfirmed result.
    m_sResultPath = m_pLibrary->UserFiles()->createNewPresetFilePath();
    m_bConfirmed = false;
    m_bResultWritten = false;

    // Clearing, adding the first item and setting the index would each emit currentIndexChanged
    // and run presetSelected, with its file writes, on half-filled lists.
    for (GUI::CComboBox* selector : {m_pSelectorA, m_pSelectorB}) {
        selector->blockSignals(true);
        selector->clear();
    }
    int initial = 0;
    const QVector<HDRPresetGroupBox*>& tiles = m_pLibrary->PresetGroupBoxes();
    for (int i = 0; i < tiles.size(); ++i) {
        if (tiles[i]->m_bLoadFailed)
            continue;
        // The count before adding is the row this tile is about to get. If several tiles are
        // highlighted, the last one wins.
        if (tiles[i]->IsLabelHighlighted())
            initial = m_pSelectorA->count();
        // The tile's index is stored as item data because skipped tiles shift the rows: with tiles
        // 0, 1, 2 and tile 1 failed, tile 2 sits in row 1 but carries the value 2.
        for (GUI::CComboBox* selector : {m_pSelectorA, m_pSelectorB})
            selector->addItem(QIcon(), tiles[i]->title(), i);
    }
    m_pSelectorA->setCurrentIndex(initial);
    for (GUI::CComboBox* selector : {m_pSelectorA, m_pSelectorB})
        selector->blockSignals(false);
    // The signals were blocked, so the first combination is started by hand.
    presetSelected(0);
    m_pSelectorA->setFixedWidth(m_pPreviewA->width());
    m_pSelectorB->setFixedWidth(m_pPreviewB->width());
    HDRInfoDialog::showEvent(event);
}

// The tile works from a file, so `path` has to be written before this call.
void HDRPresetCombineWindow::ShowPreview(HDRPresetGroupBox* tile, const QString& path)
{
    tile->SetSettingsPath(path);
    tile->HideAllButtons();
    tile->UpdatePostProcessingInternal();
}

// Deletes the unconfirmed result. The flag limits this to a file that was really written, and
// clearing it makes a second call harmless.
void HDRPresetCombineWindow::RemoveResult()
{
    if (m_bResultWritten)
        QFile::remove(m_sResultPath);
    m_bResultWritten = false;
}

// Rebuilds everything from the two selections: both presets go to scratch files, which feed the
// two upper tiles and are then read one after the other into a single object, saved as the result
// and shown in the lower tile.
void HDRPresetCombineWindow::presetSelected(int)
{
    const QVector<HDRPresetGroupBox*>& tiles = m_pLibrary->PresetGroupBoxes();
    const int a = m_pSelectorA->currentData(Qt::UserRole).toInt();
    const int b = m_pSelectorB->currentData(Qt::UserRole).toInt();
    // An empty selector yields invalid data, which toInt() turns into 0, a plausible tile index;
    // hence the separate test of the count. The range tests cover a library that has shrunk since
    // the lists were filled.
    if (m_pSelectorA->count() == 0 || a < 0 || b < 0 || a >= tiles.size() || b >= tiles.size())
        return;
    CPostProcessing* presetA = tiles[a]->PostProcessing();
    CPostProcessing* presetB = tiles[b]->PostProcessing();
    presetA->ToSettings(ScratchPath('A'), false);
    presetB->ToSettings(ScratchPath('B'), false);
    ShowPreview(m_pPreviewA, ScratchPath('A'));
    ShowPreview(m_pPreviewB, ScratchPath('B'));

    // The previous result goes first, so a failed write cannot leave an older combination on disk
    // under this path.
    RemoveResult();
    CPostProcessing combined;
    combined.FromSettings(ScratchPath('A'));
    // B is read into the object that already holds A, so the order of these two calls matters, and
    // swapping the selections can change the result.
    combined.FromSettings(ScratchPath('B'));
    combined.SetDisplayName(presetA->GetDisplayName() + " + " + presetB->GetDisplayName());
    combined.SetCategory(QStringLiteral("user"));
    QString reason;
    m_bResultWritten = PresetFiles::Write(combined, m_sResultPath, false, true, &reason);
    if (!m_bResultWritten)
        std::cout << "Combined preset not written: " << reason.toStdString() << std::endl;
    ShowPreview(m_pResult, m_sResultPath);
}

// The text goes to the host first and is then read back as HTML, so the dialog's browser shows the
// same as the info dock. Without a host the plain translation is used.
void HDRPresetCombineWindow::tabChanged(int index)
{
    Kit::IViewHost* views = Kit::ViewHost();
    if (index == 0 && views)
        views->UpdateInfoText(tr("HDRPresetCombineWindow Addition"));
    if (InfoBrowser())
        InfoBrowser()->setHtml(views ? views->InfoDockHtml() : tr("HDRPresetCombineWindow Addition"));
}

void HDRPresetCombineWindow::confirmClicked()
{
    if (!m_bResultWritten)
        return;  // nothing to confirm: the result could not be written
    // This is the object the result tile loaded from m_sResultPath; it is renamed and written back
    // to the same file. Leaving the name prompt or a failed write keeps the dialog open.
    CPostProcessing* result = m_pResult->PostProcessing();
    QString name;
    if (!PPPresets::Host().AskText(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"),
                                   result->GetDisplayName(), name))
        return;
    result->SetDisplayName(name);
    QString reason;
    if (!PresetFiles::Write(*result, m_sResultPath, false, false, &reason)) {
        std::cout << "Combined preset not written: " << reason.toStdString() << std::endl;
        return;
    }
    // Must be set before accept(), which runs done(): there an unset flag would delete the file
    // that createNewPresetFromFilePath needs below.
    m_bConfirmed = true;
    const QString path = m_sResultPath;
    accept();
    PresetFiles::CountUse("m_iPresetCreated");
    m_pLibrary->UserFiles()->createNewPresetFromFilePath(path);
}

void HDRPresetCombineWindow::cancelClicked() { reject(); }

void HDRPresetCombineWindow::CloseControlled() { reject(); }

// accept() and reject() both end here, so every way of closing restores the info text and removes
// the scratch files. Removing a file that was never written merely returns false.
void HDRPresetCombineWindow::done(int r)
{
    if (Kit::IViewHost* views = Kit::ViewHost())
        views->UpdateInfoText(m_sSavedInfoText);
    QFile::remove(ScratchPath('A'));
    QFile::remove(ScratchPath('B'));
    if (!m_bConfirmed)
        RemoveResult();
    HDRInfoDialog::done(r);
}
