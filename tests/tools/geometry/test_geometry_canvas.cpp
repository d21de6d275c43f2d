// The geometry canvas: its 32 slots and list operations, the exchange with a
// position picker, the frames it fits the result into and the records it
// hands to the renderer.
#include "postprocessing/hdrpositionpicker.h"
#include "support/engine_start.h"
#include "tools/geometry/geometrylabel.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// A parent that answers the display settings as the editor does.
class CDisplayParent : public QWidget, public IGeometryDisplay {
public:
    bool ShowGeometries() const override { return m_bShow; }
    int DisplayGeometriesMode() const override { return m_iMode; }
    float DisplayGeometriesIntensity() const override { return 0.5f; }
    bool m_bShow = true;
    int m_iMode = 0;
};

// A grey result of the given size, registered for the canvas while it lives.
class CResult {
public:
    CResult(int w, int h) : m_Pixels(size_t(w) * size_t(h) * 3, 20000), m_iW(w), m_iH(h)
    {
        CGeometryLabel::SetResultSource([this](int* pw, int* ph) {
            *pw = m_iW;
            *ph = m_iH;
            return m_Pixels.data();
        });
    }
    ~CResult() { CGeometryLabel::SetResultSource(nullptr); }
    QSize Size() const { return QSize(m_iW, m_iH); }

private:
    std::vector<unsigned short> m_Pixels;
    int m_iW;
    int m_iH;
};

class GeometryCanvasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::StartEngineOnce(); }
    GeometryCanvasTest() : m_pLabel(new CGeometryLabel(&m_Parent, &m_Parent)) {}

    // Renders the canvas at 610 x 410 contents over a result of that size.
    void Render(CResult& result)
    {
        m_pLabel->setFixedSize(610, 410);
        m_pLabel->SetWorkingSize(result.Size());
        m_pLabel->Update();
    }
    std::vector<unsigned int> Used() const
    {
        std::vector<unsigned int> used;
        for (unsigned int i = 0; i < kGEOMETRY_SLOTS; ++i)
            if (m_pLabel->Geometry(i)->IsInUse())
                used.push_back(i);
        return used;
    }
    // Adds n shapes, each with its own intensity so moves can be followed.
    void AddShapes(int n)
    {
        for (int i = 0; i < n; ++i) {
            m_pLabel->AddGeometry(i % 2 == 0);
            SGeometryData d = m_pLabel->GetSelectedData();
            d.m_Intensity = 0.1f * float(i);
            m_pLabel->SetSelectedData(d);
        }
    }

    // A mouse event straight to the canvas, which need not be shown.
    void Send(QEvent::Type type, const QPoint& p, Qt::MouseButton button)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent e(type, p, m_pLabel->mapToGlobal(p), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(m_pLabel, &e);
    }

    CDisplayParent m_Parent;
    CGeometryLabel* m_pLabel;
};

} // namespace

TEST_F(GeometryCanvasTest, LandscapeResultFillsTheViewWidth)
{
    CResult result(3000, 2000);
    Render(result);
    EXPECT_EQ(QRect(m_pLabel->GetImageFrame()), QRect(QPoint(5, 5), QPoint(604, 404)));
    EXPECT_EQ(QRect(m_pLabel->GetFrame()), QRect(QPoint(0, 0), QPoint(609, 409)));
    ASSERT_FALSE(m_pLabel->pixmap().isNull());
    EXPECT_EQ(m_pLabel->pixmap().size(), QSize(600, 400));
}

TEST_F(GeometryCanvasTest, PortraitResultIsCentredWithEqualMargins)
{
    CResult result(2000, 3000);
    Render(result);
    const Helper::SRangedRect<int>& f = m_pLabel->GetImageFrame();
    EXPECT_EQ(f.Top(), 5);
    EXPECT_EQ(f.Bottom(), 404);
    EXPECT_NEAR(f.Left() - 5, 604 - f.Right(), 1);
    EXPECT_GT(f.Left(), 100);
}

TEST_F(GeometryCanvasTest, WrongSizedOrMissingResultRendersNothing)
{
    {
        CResult result(300, 200);
        m_pLabel->setFixedSize(610, 410);
        m_pLabel->SetWorkingSize(QSize(301, 200));
        m_pLabel->Update();
        EXPECT_TRUE(m_pLabel->pixmap().isNull());
        m_pLabel->SetWorkingSize(QSize(0, 0));
        m_pLabel->Update();
        EXPECT_TRUE(m_pLabel->pixmap().isNull());
    }
    m_pLabel->SetWorkingSize(QSize(300, 200));
    m_pLabel->Update();
    EXPECT_TRUE(m_pLabel->pixmap().isNull());
    EXPECT_EQ(QRect(m_pLabel->GetImageFrame()), QRect(QPoint(0, 0), QPoint(0, 0)));
}

TEST_F(GeometryCanvasTest, ThirtyTwoAddsFillEverySlotAndAThirtyThirdIsRefused)
{
    AddShapes(32);
    EXPECT_EQ(m_pLabel->GetNumGeometries(), 32u);
    EXPECT_FALSE(m_pLabel->IsGeometryUnused());
    EXPECT_EQ(m_pLabel->GetSelectedGeometry(), 31u);
    m_pLabel->AddGeometry(true);
    EXPECT_EQ(m_pLabel->GetNumGeometries(), 32u);
    EXPECT_EQ(m_pLabel->GetSelectedGeometry(), 31u);
    m_pLabel->DuplicateSelectedGeometry();
    EXPECT_EQ(m_pLabel->GetSelectedGeometry(), 31u);
}

TEST_F(GeometryCanvasTest, DeletingMovesLaterShapesDownAndSelectsTheHighest)
{
    struct SCase {
        int shapes;
        unsigned int deleted;
        std::vector<unsigned int> used;
        unsigned int selected;
    };
    const SCase cases[] = {
        {5, 3, {0, 1, 2, 3}, 3},
        {5, 0, {0, 1, 2, 3}, 3},
        {1, 0, {}, CGeometryLabel::kNO_SLOT},
    };
    for (const SCase& c : cases) {
        for (unsigned int i = 0; i < kGEOMETRY_SLOTS; ++i)
            m_pLabel->Geometry(i)->Reset();
        AddShapes(c.shapes);
        m_pLabel->SelectGeometry(c.deleted);
        m_pLabel->DeleteSelectedGeometry();
        EXPECT_EQ(Used(), c.used) << c.deleted;
        EXPECT_EQ(m_pLabel->GetSelectedGeometry(), c.selected) << c.deleted;
        // The shape after the deleted one now sits in its slot.
        if (c.deleted + 1 < unsigned(c.shapes)) {
            EXPECT_NEAR(m_pLabel->Geometry(c.deleted)->GetData().m_Intensity, 0.1f * float(c.deleted + 1), 1e-6);
            EXPECT_EQ(m_pLabel->Geometry(c.deleted)->GetData().m_iType, (c.deleted + 1) % 2 == 0 ? 1 : 2);
        }
    }
}

TEST_F(GeometryCanvasTest, SelectNextAndPreviousWrapAround)
{
    AddShapes(3);
    struct SCase {
        unsigned int from;
        bool forward;
        unsigned int to;
    };
    const SCase cases[] = {{2, true, 0}, {0, false, 2}, {1, true, 2}, {1, false, 0},
                           {CGeometryLabel::kNO_SLOT, true, 0}, {CGeometryLabel::kNO_SLOT, false, 2}};
    for (const SCase& c : cases) {
        m_pLabel->DeselectGeometries();
        m_pLabel->SelectGeometry(c.from);
        m_pLabel->SelectOther(c.forward);
        EXPECT_EQ(m_pLabel->GetSelectedGeometry(), c.to) << c.from << (c.forward ? " next" : " previous");
    }
    m_pLabel->SelectGeometry(32);
    EXPECT_EQ(m_pLabel->GetSelectedGeometry(), 2u) << "slot numbers from 32 on are ignored";
}

TEST_F(GeometryCanvasTest, InvertAllSwapsEveryShapeAndKeepsTheSelection)
{
    AddShapes(2);
    m_pLabel->SelectGeometry(0);
    m_pLabel->InvertAll();
    EXPECT_EQ(m_pLabel->Geometry(0)->GetData().m_iType, 2);
    EXPECT_EQ(m_pLabel->Geometry(1)->GetData().m_iType, 1);
    EXPECT_EQ(m_pLabel->GetSelectedGeometry(), 0u);
    m_pLabel->InvertSelectedGeometry();
    EXPECT_EQ(m_pLabel->Geometry(0)->GetData().m_iType, 1);
    EXPECT_EQ(m_pLabel->Geometry(1)->GetData().m_iType, 1);
    m_pLabel->InvertGeometry(5);
    EXPECT_FALSE(m_pLabel->Geometry(5)->IsInUse()) << "a free slot stays free";
}

TEST_F(GeometryCanvasTest, DuplicateCopiesValuesToTheCentreAndSelectsTheCopy)
{
    AddShapes(1);
    SGeometryData d = m_pLabel->GetSelectedData();
    d.m_CenterX = 0.2f;
    d.m_RadiusX = 0.4f;
    m_pLabel->SetSelectedData(d);
    m_pLabel->DuplicateSelectedGeometry();
    EXPECT_EQ(m_pLabel->GetSelectedGeometry(), 1u);
    const SGeometryData& copy = m_pLabel->Geometry(1)->GetData();
    EXPECT_FLOAT_EQ(copy.m_RadiusX, 0.4f);
    EXPECT_FLOAT_EQ(copy.m_CenterX, 0.5f);
    EXPECT_EQ(copy.m_iType, 1);
}

TEST_F(GeometryCanvasTest, SelectedDataIsACopyThatLaterCallsDoNotOverwrite)
{
    AddShapes(2);
    m_pLabel->SelectGeometry(1);
    const SGeometryData second = m_pLabel->GetSelectedData();
    m_pLabel->DeselectGeometries();
    const SGeometryData none = m_pLabel->GetSelectedData();
    EXPECT_EQ(second.m_iType, 2);
    EXPECT_NEAR(second.m_Intensity, 0.1f, 1e-6);
    EXPECT_EQ(none.m_iType, 0);
    EXPECT_FLOAT_EQ(none.m_RadiusX, 0.0f);
    EXPECT_FLOAT_EQ(none.m_Intensity, 0.0f);
}

TEST_F(GeometryCanvasTest, PickerExchangeWritesAllThirtyTwoRecordsAndReadsThemBack)
{
    HDRPositionPicker picker(HDRPositionPicker::eModeGeometry, "Geometrie", nullptr);
    AddShapes(2);
    m_pLabel->GetGeometries(&picker);
    for (unsigned int s = 0; s < kGEOMETRY_SLOTS; ++s) {
        float r[8];
        picker.GetGeometry(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], s);
        EXPECT_FLOAT_EQ(r[0], s == 0 ? 1.0f : (s == 1 ? 2.0f : 0.0f)) << s;
    }
    for (unsigned int i = 0; i < kGEOMETRY_SLOTS; ++i)
        m_pLabel->Geometry(i)->Reset();
    m_pLabel->SetGeometries(&picker);
    EXPECT_EQ(Used(), (std::vector<unsigned int>{0, 1}));
    EXPECT_FALSE(m_pLabel->IsGeometrySelected());
    EXPECT_NEAR(m_pLabel->Geometry(1)->GetData().m_Intensity, 0.1f, 1e-6);
}

TEST_F(GeometryCanvasTest, NonFiniteFloatsFromThePickerGiveAFreeSlotAndZeros)
{
    HDRPositionPicker picker(HDRPositionPicker::eModeGeometry, "Geometrie", nullptr);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    picker.SetGeometry(nan, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 0);
    picker.SetGeometry(1.0f, nan, 0.3f, 0.5f, 0.5f, nan, 0.5f, 0.5f, 1);
    m_pLabel->SetGeometries(&picker);
    EXPECT_FALSE(m_pLabel->Geometry(0)->IsInUse());
    ASSERT_TRUE(m_pLabel->Geometry(1)->IsInUse());
    EXPECT_FLOAT_EQ(m_pLabel->Geometry(1)->GetData().m_RadiusX, 0.0f);
    EXPECT_FLOAT_EQ(m_pLabel->Geometry(1)->GetData().m_Intensity, 0.0f);
    EXPECT_FLOAT_EQ(m_pLabel->Geometry(1)->GetData().m_RadiusY, 0.3f);
}

TEST_F(GeometryCanvasTest, RendererGetsRecordsByOverlayMode)
{
    CResult result(300, 200);
    AddShapes(2);
    m_pLabel->DeselectGeometries();
    struct SCase {
        bool show;
        int mode;
        bool passed;
        float slot0, slot1;
    };
    const SCase cases[] = {
        {true, 0, false, 0, 0}, {true, 1, true, 0, 0}, {true, 2, true, 1, 2}, {false, 2, false, 0, 0}};
    for (const SCase& c : cases) {
        m_Parent.m_bShow = c.show;
        m_Parent.m_iMode = c.mode;
        Render(result);
        const float* records = m_pLabel->DisplayRecords();
        ASSERT_EQ(records != nullptr, c.passed) << c.mode;
        if (!records)
            continue;
        EXPECT_FLOAT_EQ(records[0], c.slot0) << c.mode;
        EXPECT_FLOAT_EQ(records[8], c.slot1) << c.mode;
    }
    // In mode 1 a selected shape is highlighted and so reaches the renderer.
    m_Parent.m_bShow = true;
    m_Parent.m_iMode = 1;
    m_pLabel->SelectGeometry(1);
    Render(result);
    ASSERT_NE(m_pLabel->DisplayRecords(), nullptr);
    EXPECT_FLOAT_EQ(m_pLabel->DisplayRecords()[0], 0.0f);
    EXPECT_FLOAT_EQ(m_pLabel->DisplayRecords()[8], 2.0f);
}

TEST_F(GeometryCanvasTest, PressBetweenTwoHoveredCentresSelectsTheLowerSlot)
{
    CResult result(3000, 2000);
    Render(result);
    AddShapes(2);
    m_pLabel->DeselectGeometries();
    m_pLabel->Geometry(0)->SetPos(QPoint(295, 205));
    m_pLabel->Geometry(1)->SetPos(QPoint(315, 205));
    QSignalSpy updates(m_pLabel, &CGeometryLabel::SigUpdate);
    Send(QEvent::MouseMove, QPoint(305, 205), Qt::NoButton);
    Send(QEvent::MouseButtonPress, QPoint(305, 205), Qt::LeftButton);
    EXPECT_EQ(m_pLabel->GetSelectedGeometry(), 0u);
    EXPECT_EQ(m_pLabel->Geometry(1)->State(), CGeometry::eIDLE);
    Send(QEvent::MouseButtonRelease, QPoint(305, 205), Qt::LeftButton);
    EXPECT_GE(updates.count(), 2);
}

TEST_F(GeometryCanvasTest, FlashTimeWrapsWithinTheFlashPeriodOnceAnImageIsShown)
{
    m_pLabel->OnTimer(500.0f);
    EXPECT_FLOAT_EQ(m_pLabel->FlashTime(), 0.0f) << "no image, no flashing";
    CResult result(300, 200);
    Render(result);
    struct SCase {
        float elapsed;
        float time;
    };
    const SCase cases[] = {{500.0f, 500.0f}, {1600.0f, 100.0f}, {4000.0f, 100.0f}, {1900.0f, 0.0f}};
    for (const SCase& c : cases) {
        m_pLabel->OnTimer(c.elapsed);
        EXPECT_NEAR(m_pLabel->FlashTime(), c.time, 1e-3) << c.elapsed;
    }
}
