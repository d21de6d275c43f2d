// Shared pieces of the chain-editor tests: a chain-editor host that answers
// questions from a script and records what the editor asked of the missing
// windows, a dock built offscreen (optionally with an add-on operator that has
// a position, a line and a texture slider that is not its first slider), a
// bound preset, a check that the preset's chain and the chosen-operator list
// agree, and a driver for the modal context menus of the lists.
#pragma once

#include "pp_testsupport.h"

#include "pipeline/postprocessing.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpositionpicker.h"
#include "postprocessing/dockmodes.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/ppchaineditor.h"
#include "postprocessing/operatorlistwidgets.h"
#include "postprocessing/ppcatalogue.h"
#include "postprocessing/ppcataloguelists.h"
#include "widgets/hdrslider.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace chaintest {

// The chain editor's host for tests.
class ChainHost : public PPChain::IHost {
public:
    bool ConfirmationsEnabled() const override { return confirmations; }
    bool Ask(QWidget*, const QString& title, const QString& text) override
    {
        asked << title + " | " + text;
        return answer;
    }
    float GreyScaleHue() const override { return hue; }
    float GreyScaleIntensity() const override { return intensity; }
    int FilmType() const override { return filmType; }
    bool IsPreviewBufferMode() const override { return previewMode; }
    void TogglePreviewModeButton() override
    {
        ++toggles;
        previewMode = !previewMode;
    }
    void SetPreviewDisplayText(const QString& text) override { displayTexts << text; }
    bool ShowGeometryPainter(HDRPositionPicker* picker, const QString& caption) override
    {
        painterCaptions << caption;
        if (painterEdit && picker)
            painterEdit(picker);
        return painterResult;
    }
    int ShowTextureSelector(const HDRSlider* slider) override
    {
        ++textureSelections;
        return textureChoice ? textureChoice(slider) : -1;
    }

    bool confirmations = false;
    bool answer = true;
    QStringList asked;
    float hue = 0.25f;
    float intensity = 0.75f;
    int filmType = 3;
    bool previewMode = true;
    int toggles = 0;
    QStringList displayTexts;
    QStringList painterCaptions;
    std::function<void(HDRPositionPicker*)> painterEdit;
    bool painterResult = true;
    int textureSelections = 0;
    std::function<int(const HDRSlider*)> textureChoice;
};

// An add-on operator whose second slider has the texture button, with a
// position picker, a line picker, a blend-mode box and a geometry parameter.
inline QByteArray AddonCatalogue()
{
    return pptest::CatalogueHead() +
           "<operators><operator visible=\"1\" version=\"0\" pano=\"1\" name=\"Kettentest\" "
           "kernel=\"MP_calcPixelChainTest\" type=\"artwork\" precalcSmooth=\"0\">"
           "<slider visible=\"1\" version=\"0\" name=\"Erster\" min=\"0\" max=\"100\" default=\"0.5\"/>"
           "<slider visible=\"1\" version=\"0\" hastexture=\"1\" name=\"Textur\" min=\"140\" max=\"171\" "
           "default=\"0\"/>"
           "<position visible=\"1\" version=\"0\" name=\"Punkt\" type=\"0\" x=\"0.25\" y=\"0.75\"/>"
           "<line visible=\"1\" version=\"0\" name=\"Linie\" x1=\"0.1\" y1=\"0.2\" x2=\"0.8\" y2=\"0.9\"/>"
           "<combo visible=\"1\" version=\"0\"/>"
           "<geometry visible=\"1\" version=\"0\"/>"
           "</operator></operators>";
}

// A small icon theme in a temporary folder, so that icon names can be read back.
class TestIconTheme {
public:
    explicit TestIconTheme(const QStringList& names)
    {
        m_oldPaths = QIcon::themeSearchPaths();
        m_oldName = QIcon::themeName();
        QDir root(m_dir.path());
        root.mkpath("chaintest/16x16");
        QFile index(m_dir.path() + "/chaintest/index.theme");
        index.open(QIODevice::WriteOnly);
        index.write("[Icon Theme]\nName=chaintest\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n");
        index.close();
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        for (const QString& n : names)
            image.save(m_dir.path() + "/chaintest/16x16/" + n + ".png");
        QIcon::setThemeSearchPaths({m_dir.path()});
        QIcon::setThemeName("chaintest");
    }
    ~TestIconTheme()
    {
        QIcon::setThemeSearchPaths(m_oldPaths);
        QIcon::setThemeName(m_oldName);
    }

private:
    QTemporaryDir m_dir;
    QStringList m_oldPaths;
    QString m_oldName;
};

// The icon names the tests read back.
inline QStringList TestIconNames()
{
    return {"Layer_00_normal",           "Layer_01_lighten",          "Layer_00_normal+selective",
            "Layer_01_lighten+selective", "Layer_xx_impossible",       "FilterListAllActive",
            "FilterListAllInActive",      "FilterListEnhanceActive",   "FilterListEnhanceInActive",
            "FilterListLuminanceActive",  "FilterListLuminanceInActive", "FilterListColorActive",
            "FilterListColorInActive",    "FilterListSmoothActive",    "FilterListSmoothInActive"};
}

// A dock with expert mode on, a bound empty preset and a host for the chain editor.
class DockFixture {
public:
    explicit DockFixture(bool withAddon)
    {
        if (withAddon)
            scoped.host.AddAddon(3, "chain.xml", AddonCatalogue());
        PPChain::SetHost(&host);
        testing::internal::CaptureStdout();
        dock = new HDRPostProcessingDockWidget("Expertenmodus", &window);
        testing::internal::GetCapturedStdout();
        dock->Modes()->ExpertModeButton()->click();
        list = dock->ChosenFilterList();
        spy = std::make_unique<QSignalSpy>(dock->Chain(), &HDRPPChainEditor::updateCurrentPostProcessing);
    }
    ~DockFixture()
    {
        spy.reset();
        delete dock;
        g_pHDRPostProcessingDockWidget = nullptr;
        PPChain::SetHost(nullptr);
    }

    int Index(const char* kernel) const { return dock->Catalogue().Kernels().indexOf(QString::fromLatin1(kernel)); }
    QListWidgetItem* CatalogueItem(const char* kernel) const { return dock->Lists()->OperatorItem(Index(kernel)); }
    const HDRPostProcessingDockWidget::SParameterSet& Page(const char* kernel) const
    {
        return dock->Pages()->Set(Index(kernel));
    }
    QVector<SOperator>& Chain() { return preset.m_vecOperators; }

    // Binds the fixture's preset afresh with the given operators (all active) and clears the marks.
    void Bind(std::initializer_list<const char*> kernels)
    {
        preset.m_vecOperators.clear();
        dock->SetCurrentPostProcessing(&preset);
        for (const char* k : kernels)
            dock->Chain()->addNewOperator(CatalogueItem(k));
        ClearMarks();
    }
    void ClearMarks()
    {
        preset.m_bUpdateNeeded = false;
        preset.m_bKeepPresetTile = false;
        spy->clear();
        host.asked.clear();
    }

    // The preset's chain and the chosen-operator list describe the same operators.
    void ExpectInStep(const char* where) const
    {
        SCOPED_TRACE(where);
        ASSERT_EQ(list->count(), preset.m_vecOperators.size());
        for (int i = 0; i < list->count(); ++i) {
            const SOperator& op = preset.m_vecOperators[i];
            EXPECT_EQ(list->item(i)->data(Qt::UserRole).toUInt(), op.uiID) << i;
            EXPECT_EQ(list->item(i)->checkState() == Qt::Checked, op.bActive) << i;
            EXPECT_EQ(list->item(i)->text(), op.sName) << i;
        }
    }

    TestIconTheme theme{TestIconNames()};
    pptest::ScopedHost scoped;
    ChainHost host;
    QMainWindow window;
    HDRPostProcessingDockWidget* dock = nullptr;
    _QListWidget* list = nullptr;
    CPostProcessing preset;
    std::unique_ptr<QSignalSpy> spy;
};

// Runs a list's context menu at a point of its viewport; `onMenu` gets the open
// menu (null when none opened) and may trigger actions; the menu is closed after it.
inline void RunContextMenu(QListWidget* list, const QPoint& pos, const std::function<void(QMenu*)>& onMenu)
{
    bool called = false;
    QTimer::singleShot(0, [&] {
        called = true;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        onMenu(menu);
        if (menu)
            menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list->viewport(), &event);
    if (!called) {
        // No menu ran its own event loop: let the timer report that.
        QApplication::processEvents();
    }
}

inline QPoint RowPoint(QListWidget* list, int row)
{
    list->resize(256, 400);
    return list->visualItemRect(list->item(row)).center();
}

// The texts of a menu's entries, "-" for a separator.
inline QStringList MenuTexts(const QMenu* menu)
{
    QStringList texts;
    if (!menu)
        return texts;
    for (const QAction* a : menu->actions())
        texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

} // namespace chaintest
