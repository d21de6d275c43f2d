// The dock's operator catalogue on its own, without any widget: which operators
// of a document it accepts, its lookups, the pages it asks for, and the kernels it
// offers to the preset reader while it lives.
#include "pp_testsupport.h"

#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/ppcatalogue.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Invisible, too new and a second spelling of a known kernel are all left out.
const char* const kOperators =
    "<operators>"
    "<operator visible=\"1\" version=\"0\" type=\"enhance\" kernel=\"MP_calcPixelZeta\" name=\"Zeta\">"
    "<slider visible=\"1\" version=\"0\"/><slider visible=\"1\" version=\"0\"/></operator>"
    "<operator visible=\"0\" version=\"0\" type=\"enhance\" kernel=\"MP_calcPixelHidden\" name=\"Hidden\"/>"
    "<operator visible=\"1\" version=\"3\" type=\"enhance\" kernel=\"MP_calcPixelFuture\" name=\"Future\"/>"
    "<operator visible=\"1\" version=\"2\" type=\"tonemapping\" kernel=\"MP_calcPixelAlpha\" name=\"alpha\"/>"
    "<operator visible=\"1\" version=\"1\" type=\"enhance\" kernel=\"mp_calcpixelzeta\" name=\"Zeta again\"/>"
    "<operator visible=\"1\" version=\"0\" type=\"enhance\" kernel=\"MP_calcPixelBeta\" name=\"Beta\"/>"
    "</operators>";

struct SPage {
    QString title;
    int sliders = 0;
};

class PPCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        catalogue = std::make_unique<HDRPPCatalogue>(
            [this](const CatalogueElement& op, const QString& title, OperatorCatalogue::Report& report) {
                QVector<const CatalogueElement*> sliders;
                op.Collect("slider", sliders);
                report.counts[OperatorCatalogue::Report::eSlider] += sliders.size();
                pages.append({title, int(sliders.size())});
            });
        catalogue->AddToStackedWidgetFromDoc(CatalogueDocument::Parse(pptest::CatalogueHead() + kOperators));
    }

    QVector<SPage> pages;
    std::unique_ptr<HDRPPCatalogue> catalogue;
};

} // namespace

TEST_F(PPCatalogueTest, AcceptsVisibleCurrentOperatorsOncePerKernel)
{
    ASSERT_EQ(catalogue->Size(), 3);
    EXPECT_EQ(catalogue->Kernels(), QStringList({"MP_calcPixelZeta", "MP_calcPixelAlpha", "MP_calcPixelBeta"}));
    EXPECT_EQ(catalogue->Categories(), QStringList({"enhance", "tonemapping"}));
    EXPECT_EQ(catalogue->CategoryIndices().value("enhance"), QList<int>({0, 2}));
    EXPECT_EQ(catalogue->CategoryIndices().value("tonemapping"), QList<int>({1}));
    EXPECT_EQ(catalogue->Operators()[1].sName, QString("alpha"));

    // One page per accepted operator, in catalogue order, booked in the report.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].title, QString("Zeta"));
    EXPECT_EQ(pages[0].sliders, 2);
    EXPECT_EQ(pages[2].title, QString("Beta"));
    using R = OperatorCatalogue::Report;
    EXPECT_EQ(catalogue->LastReport().counts[R::eInit], 6);
    EXPECT_EQ(catalogue->LastReport().counts[R::eBase], 3);
    EXPECT_EQ(catalogue->LastReport().counts[R::eSlider], 2);
}

TEST_F(PPCatalogueTest, LookupsByKernelAndId)
{
    EXPECT_TRUE(catalogue->IsKernelInWidgetList("mp_calcpixelbeta"));
    EXPECT_FALSE(catalogue->IsKernelInWidgetList("MP_calcPixelHidden"));
    EXPECT_EQ(catalogue->CatalogueKernelName("MP_CALCPIXELALPHA"), QString("MP_calcPixelAlpha"));
    EXPECT_EQ(catalogue->CatalogueKernelName("MP_calcPixelFuture"), QString());
    EXPECT_EQ(catalogue->FindOperatorListItemIdx(SOperator::IdOf("MP_calcPixelBeta")), 2);
    EXPECT_EQ(catalogue->FindOperatorListItemIdx(SOperator::IdOf("MP_calcPixelHidden")), -1);

    // A later document adds behind the first; its repeats of known kernels are left out.
    catalogue->AddToStackedWidgetFromDoc(CatalogueDocument::Parse(pptest::CatalogueHead() + kOperators));
    EXPECT_EQ(catalogue->Size(), 3);
    EXPECT_EQ(catalogue->LastReport().counts[OperatorCatalogue::Report::eBase], 0);
}

TEST_F(PPCatalogueTest, OffersItsKernelsUntilItGoes)
{
    catalogue->Publish();
    EXPECT_TRUE(OperatorCatalogue::IsOffered("MP_CALCPIXELZETA"));
    EXPECT_FALSE(OperatorCatalogue::IsOffered("MP_calcPixelHidden"));
    catalogue.reset();
    EXPECT_TRUE(OperatorCatalogue::IsOffered("MP_calcPixelHidden"));
    // A dock other tests share offers its own catalogue again.
    if (g_pHDRPostProcessingDockWidget)
        g_pHDRPostProcessingDockWidget->Catalogue().Publish();
}
