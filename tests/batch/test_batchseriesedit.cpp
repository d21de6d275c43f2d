// Editing the batch series list: no photo is lost, emptied series are
// disabled in place, and the job list carries exactly the enabled series.
#include <gtest/gtest.h>

#include "batch/batchseriesedit.h"
#include "model/exposurebatch.h"

namespace {

// Series of the given photo counts; photo j of series i is "/src/s<i>_<j>.jpg".
BatchSeriesList Make(const QVector<int>& counts)
{
    BatchSeriesList list;
    for (int i = 0; i < counts.size(); ++i) {
        auto s = std::make_unique<SBatchSeries>();
        for (int j = 0; j < counts[i]; ++j) {
            auto* p = new CExposureBatch();
            p->SetFilePath(QString("/src/s%1_%2.jpg").arg(i).arg(j));
            s->photos.append(p);
        }
        list.push_back(std::move(s));
    }
    return list;
}

QStringList Files(const SBatchSeries& s)
{
    QStringList f;
    for (const CExposureBatch* p : s.photos)
        f += p->m_strFileName;
    return f;
}

TEST(BatchSeriesEdit, PasteIntoAFullSeriesIsRefusedAndThePhotoStays)
{
    BatchSeriesList list = Make({2, 3});
    EXPECT_FALSE(BatchSeriesEdit::Move(list, 0, 1, 1));
    EXPECT_EQ(Files(*list[0]), QStringList({"s0_0.jpg", "s0_1.jpg"}));
    EXPECT_EQ(list[1]->photos.size(), 3);
    // Moving the only photo out disables its series.
    BatchSeriesList two = Make({1, 1});
    EXPECT_TRUE(BatchSeriesEdit::Move(two, 0, 0, 1));
    EXPECT_FALSE(two[0]->enabled);
    EXPECT_EQ(Files(*two[1]), QStringList({"s1_0.jpg", "s0_0.jpg"}));
    // Neither into a disabled series nor from a missing photo or into itself.
    EXPECT_FALSE(BatchSeriesEdit::Move(two, 1, 0, 0));
    EXPECT_FALSE(BatchSeriesEdit::Move(two, 1, 5, 1));
    EXPECT_FALSE(BatchSeriesEdit::Move(two, 1, 0, 1));
}

TEST(BatchSeriesEdit, NewSeriesRemoveAndBulkChecks)
{
    BatchSeriesList list = Make({2, 1, 1});
    EXPECT_EQ(BatchSeriesEdit::MoveToNewSeries(list, 0, 0), 3);
    EXPECT_EQ(Files(*list[3]), QStringList({"s0_0.jpg"}));
    EXPECT_EQ(BatchSeriesEdit::MoveToNewSeries(list, 0, 7), -1);
    EXPECT_TRUE(BatchSeriesEdit::Remove(list, 2, 0));
    EXPECT_FALSE(list[2]->enabled);
    EXPECT_FALSE(BatchSeriesEdit::Remove(list, 2, 0));
    BatchSeriesEdit::SetAllChecked(list, false);
    EXPECT_FALSE(list[0]->checked);
    BatchSeriesEdit::SetAllChecked(list, true);
    EXPECT_TRUE(list[1]->checked);
    EXPECT_FALSE(list[2]->checked); // disabled series keep their state
    BatchSeriesEdit::DisableSinglePhotoSeries(list);
    for (const auto& s : list)
        EXPECT_FALSE(s->enabled);
}

TEST(BatchSeriesEdit, JobListHoldsTheEnabledSeriesWithTheirPositions)
{
    BatchSeriesList list = Make({1, 2, 1});
    BatchSeriesEdit::Disable(list, 0);
    list[2]->checked = false;
    const SBatchJob job =
        BatchSeriesEdit::TakeJob(list, ".tif", "/out", 0, {{"/src/bad.jpg", "Datei ist kein Bild"}});
    ASSERT_EQ(job.series.size(), 2);
    EXPECT_EQ(job.series[0].index, 1);
    EXPECT_EQ(job.series[0].title, "s1_0_jpg");
    EXPECT_EQ(job.series[0].paths, QStringList({"/src/s1_0.jpg", "/src/s1_1.jpg"}));
    EXPECT_EQ(job.series[0].masterPath, "/src/s1_0.jpg");
    EXPECT_FALSE(job.series[1].checked);
    EXPECT_EQ(job.droppedLines, QStringList({"/src/bad.jpg: Datei ist kein Bild"}));
    EXPECT_EQ(job.target, "/out");
}

} // namespace
