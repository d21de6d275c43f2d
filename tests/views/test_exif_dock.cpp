// The EXIF dock with a document loaded in the main window: sections follow the
// exposure's metadata models, their heights follow the table rows, the GPS
// button opens the master's position on the web map, and the dock stays sound
// after the exposure it showed is destroyed.
#include "mainwindow/document_window_fixture.h"

#include "views/hdrexifdockwidget.h"
#include "widgets/hdrcollapsible.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Tests the EXIF dock on metadata written by hand into the master exposure of a loaded document.
// The fixture fills the master's title and text maps, the dock turns them into sections, and the
// tests compare section states and pixel heights computed from the row counts. Web links are
// caught by a recorder object, so no browser opens. The master belongs to the document's series,
// so the fixture's pointer to it is valid only as long as that series lives.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it must remain a slot
    // called open that takes one QUrl.
    void open(const QUrl& url) { urls.append(url); }
};

QString Table(int rows)
{
    QString html = "<table>";
    // Zero rows give an empty table, which a test uses for an open section of the bare height of
    // 67.
    for (int r = 0; r < rows; ++r)
        html += QString("<TR><td>Tag %1</td><td>%1</td></tr>").arg(r);
    return html + "</table>";
}

class ExifDockTest : public DocumentWindowTest {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        LoadGradientMaster("exif.tif", 24, 16);
        master = window_->Document().Series()->m_pMaster;
        dock = window_->m_pExifDock;
    }
    // Gives the master the metadata models `models` (1..8) with `rows` table rows each.
    void SetMetadata(const std::vector<std::pair<unsigned, int>>& models)
    {
        // Both maps are emptied first, so a case sees only its own models and none from the case
        // before.
        master->m_mapExifTitle.clear();
        master->m_mapExifText.clear();
        for (auto [model, rows] : models) {
            master->m_mapExifTitle.insert(model, QString("Model %1").arg(model));
            master->m_mapExifText.insert(model, Table(rows));
        }
        master->m_bExifLoaded = true;
    }
    // The window is shown first, because a dock cannot be visible inside a hidden window, and the
    // action is enabled because a disabled one ignores trigger. A failed ASSERT leaves only this
    // helper, not the calling test.
    void OpenThroughTheAction()
    {
        window_->show();
        window_->showExifAct->setEnabled(true);
        window_->showExifAct->trigger();
        ASSERT_TRUE(dock->isVisible());
    }
    CExposure* master = nullptr;
    HDRExifDockwidget* dock = nullptr;
};

// Model n appears in section n - 1. An open section takes 17 pixels per row plus 67, a collapsed
// one 50 whatever its rows. The second case gives 118 + 67 + 50 = 235, the third 84 + 150 + 50 =
// 284.
TEST_F(ExifDockTest, SectionsFollowTheModelsAndTheirRows)
{
    struct SCase {
        const char* name;
        std::vector<std::pair<unsigned, int>> models;
        std::vector<bool> shown;  // sections 0..7
        int contentHeight;        // open: rows * 17 + 67, collapsed: 50, plus 50
    };
    const SCase cases[] = {
        {"no metadata", {}, {false, false, false, false, false, false, false, false}, 50},
        {"main and advanced open", {{1, 3}, {2, 0}}, {true, true, false, false, false, false, false, false},
         (3 * 17 + 67) + 67 + 50},
        {"gps collapsed, iptc, geotiff", {{1, 1}, {3, 10}, {6, 2}, {8, 4}},
         {true, false, true, false, false, true, false, true}, (17 + 67) + 3 * 50 + 50},
    };
    for (const SCase& c : cases) {
        SetMetadata(c.models);
        // Resetting the categories also forgets the shown file, so it has to come before the
        // update.
        dock->ShowDefaultCategories();
        dock->UpdateExif(master);
        // The window is not shown here, so the sections' own hidden flag is read; isVisible would
        // be false for all of them.
        for (int k = 0; k < HDRExifDockwidget::kSections; ++k)
            EXPECT_EQ(!dock->m_pSections[k]->isHidden(), c.shown[k]) << c.name << " section " << k;
        EXPECT_EQ(dock->ContentWidget()->height(), c.contentHeight) << c.name;
        EXPECT_EQ(dock->windowTitle(), dock->Title() + ": exif.tif") << c.name;
        EXPECT_EQ(dock->m_sShownFile, master->m_strFilePath) << c.name;
    }
}

TEST_F(ExifDockTest, OpeningAndCollapsingTheGpsSectionResizesIt)
{
    SetMetadata({{1, 2}, {3, 10}});
    OpenThroughTheAction();
    dock->UpdateExif(master);
    HDRCollapsible* gps = dock->m_pSections[2];
    ASSERT_FALSE(gps->IsOpened());
    EXPECT_EQ(gps->height(), 50);

    QTest::mouseClick(gps->Header(), Qt::LeftButton);
    ASSERT_TRUE(gps->IsOpened());
    // Ten rows: 10 * 17 + 67 = 237.
    EXPECT_EQ(gps->height(), 237);
    EXPECT_EQ(gps->width(), 580);
    EXPECT_EQ(dock->ContentWidget()->width(), 600);

    QTest::mouseClick(gps->Header(), Qt::LeftButton);
    EXPECT_EQ(gps->height(), 50);
}

TEST_F(ExifDockTest, GpsButtonFollowsTheMastersPositionAndOpensTheMap)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    SetMetadata({{1, 2}});
    OpenThroughTheAction();
    EXPECT_FALSE(dock->m_pGPSButton->isVisible()) << "no position, no button";
    // The position is set after the first opening, so the dock is closed and opened again to pick
    // it up.
    dock->close();

    master->SetGPSData("N", "E", "48, 8, 30", "11, 34, 30");
    const QString lat = master->GetGPSNSvalue();
    const QString lon = master->GetGPSWEvalue();
    ASSERT_FALSE(lat.isEmpty());
    window_->showExifAct->trigger();
    ASSERT_TRUE(dock->isVisible());
    ASSERT_TRUE(dock->m_pGPSButton->isVisible());
    QTest::mouseClick(dock->m_pGPSButton, Qt::LeftButton);
    // The handler is removed before the recorder, a local object, is destroyed.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(recorder.urls.size(), 1);
    // The expected address uses the getters' own strings, so this checks the latitude-longitude
    // order, not the conversion from degrees.
    EXPECT_EQ(recorder.urls[0].toString(), "https://www.openstreetmap.org/#map=17/" + lat + "/" + lon);
}

TEST_F(ExifDockTest, SizesItselfWhenShownDockedOrFloating)
{
    SetMetadata({{1, 2}});
    OpenThroughTheAction();
    dock->UpdateExif(master);
    dock->setFloating(false);
    dock->hide();
    dock->show();
    EXPECT_EQ(dock->width(), 312);
    dock->setFloating(true);
    dock->hide();
    dock->show();
    EXPECT_EQ(dock->minimumWidth(), 312);
    EXPECT_EQ(dock->maximumWidth(), dock->ContentWidget()->width() + 20);
}

TEST_F(ExifDockTest, StaysSoundAfterTheShownExposureIsDestroyed)
{
    SetMetadata({{1, 4}, {2, 3}, {3, 10}});
    OpenThroughTheAction();
    dock->UpdateExif(master);
    const int height = dock->m_pSections[0]->height();

    // The series goes away without the dock being told, as between a new project's
    // deletion of the document and its reset of the views.
    delete window_->Document().Series();
    window_->Document().SetSeries(nullptr);
    // The master was destroyed with its series. The calls that follow make the dock lay out, paint
    // and react to a click with only what it kept itself.
    master = nullptr;
    dock->resize(dock->width() + 40, dock->height() + 30);
    dock->resizeContent();
    dock->repaint();
    QTest::mouseClick(dock->m_pSections[1]->Header(), Qt::LeftButton);
    EXPECT_EQ(dock->m_pSections[0]->height(), height);
    EXPECT_EQ(dock->m_pSections[1]->height(), 50);

    // The reset of a new project forgets the data and opens the default sections.
    dock->ShowDefaultCategories();
    EXPECT_TRUE(dock->m_sShownFile.isEmpty());
    EXPECT_TRUE(dock->m_pSections[0]->IsOpened());
    EXPECT_TRUE(dock->m_pSections[1]->IsOpened());
    EXPECT_FALSE(dock->m_pSections[2]->IsOpened());
    dock->hide();
    dock->show();
    dock->repaint();
    EXPECT_FALSE(dock->m_pGPSButton->isVisible());
}

} // namespace

#include "test_exif_dock.moc"
