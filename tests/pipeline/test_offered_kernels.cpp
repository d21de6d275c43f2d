// The kernels the operator catalogue offers to the preset reader: published and
// withdrawn by the reader of the catalogues, compared without regard to case, and
// every kernel accepted while nothing is published.
#include <gtest/gtest.h>

#include "pipeline/operatorcatalogue.h"

TEST(OfferedKernels, PublishedListDecidesUntilItsOwnerWithdrawsIt)
{
    const int dock = 0, other = 0;
    EXPECT_TRUE(OperatorCatalogue::IsOffered(QStringLiteral("MP_calcPixelAnything"))) << "nothing published";
    OperatorCatalogue::PublishKernels(&dock, {QStringLiteral("MP_calcPixelHSL"), QStringLiteral("MP_calcPixelSepia")});
    const struct { const char* kernel; bool offered; } cases[] = {
        {"MP_calcPixelHSL", true}, {"mp_calcpixelhsl", true}, {"MP_calcPixelSepia", true},
        {"MP_calcPixelHS", false}, {"", false},                {"MP_calcPixelNoSuch", false}};
    for (const auto& c : cases)
        EXPECT_EQ(OperatorCatalogue::IsOffered(QString::fromLatin1(c.kernel)), c.offered) << c.kernel;
    // Only the owner takes its list back.
    OperatorCatalogue::WithdrawKernels(&other);
    EXPECT_FALSE(OperatorCatalogue::IsOffered(QStringLiteral("MP_calcPixelHS")));
    // A later reader's list replaces the first one.
    OperatorCatalogue::PublishKernels(&other, {QStringLiteral("MP_calcPixelHS")});
    EXPECT_TRUE(OperatorCatalogue::IsOffered(QStringLiteral("MP_calcPixelHS")));
    EXPECT_FALSE(OperatorCatalogue::IsOffered(QStringLiteral("MP_calcPixelHSL")));
    OperatorCatalogue::WithdrawKernels(&dock);
    EXPECT_FALSE(OperatorCatalogue::IsOffered(QStringLiteral("MP_calcPixelHSL")));
    OperatorCatalogue::WithdrawKernels(&other);
    EXPECT_TRUE(OperatorCatalogue::IsOffered(QStringLiteral("MP_calcPixelHSL")));
}
