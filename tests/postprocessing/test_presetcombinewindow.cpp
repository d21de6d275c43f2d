// The preset combine dialog shown over a library with real preset files: what
// its selectors offer, the previews and the result file while it is open, and
// the files left behind by cancelling, closing and confirming.
#include "postprocessing/presettest_support.h"

#include "pipeline/pipeline_fakes.h"
#include "postprocessing/hdrpresetcombinewindow.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "support/engine_start.h"
#include "support/testpaths.h"
#include "widgets/GUI_Controls.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using presettest::WritePreset;

namespace {

// Builds a chain entry with two parameters: an amount whose first value is the given one, and a
// geometry parameter. Only the second gets an explicit type; the amount keeps the default type of
// SParameter.
SOperator Operator(const char* kernel, float value)
{
    SOperator op;
    op.sKernel = QString::fromLatin1(kernel);
    SParameter amount;
    amount.pfValues[0] = value;
    SParameter geo;
    geo.eType = eGEO;
    op.aParameters = {amount, geo};
    return op;
}

// Each test starts with a library of three tiles: Alpha (0), Broken (1) and Beta (2). The tests
// address tiles by these numbers, so a preset added or reordered in SetUp shifts the expectations
// in all of them.
class CombineWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        // Only these two kernels are on offer. MP_calcMissing is not among them, so the preset
        // Broken loads as failed and must stay out of the selectors.
        services_.dock.Offer({QStringLiteral("MP_calcPixelDeNoiseLumHD"), QStringLiteral("MP_calcSharpen")});
        Chain(host_.system + "noctaropp_v2_a.ini", "Alpha", "percent", {Operator("MP_calcPixelDeNoiseLumHD", 0.5f)});
        Chain(host_.system + "noctaropp_v2_b.ini", "Broken", "percent", {Operator("MP_calcMissing", 0.5f)});
        // Beta takes user number 000000, so the first free name for a result is
        // noctaropp_vu_000001.ini. Its two operators against Alpha's one let the chain length show
        // which presets were combined.
        Chain(host_.user + "noctaropp_vu_000000.ini", "Beta", "user",
              {Operator("MP_calcSharpen", 0.25f), Operator("MP_calcPixelDeNoiseLumHD", 0.75f)});
        library_ = presettest::MakeDock();
        window_ = std::make_unique<HDRPresetCombineWindow>(nullptr, library_.get());
    }
    void TearDown() override
    {
        // The window was given a raw pointer to the library, so it has to go first.
        window_.reset();
        library_.reset();
        CPostProcessing::DeleteBuffer();
    }
    // Writes a preset file through CPostProcessing itself. The time stamp of 5 is deliberately not
    // zero: the result's stamp of 0 can then not have been copied from a source.
    static void Chain(const QString& path, const char* name, const char* category, const QVector<SOperator>& ops)
    {
        CPostProcessing p;
        p.m_sDisplayName = name;
        p.m_sCategory = category;
        p.m_uiTimeStamp = 5;
        p.m_vecOperators = ops;
        p.ToSettings(path, false);
    }
    QStringList Files(const QString& folder) const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    // Joins each entry's text and data, as in "Benutzer Beta=2", so one comparison covers order,
    // label and tile index.
    QStringList Items(GUI::CComboBox* box) const
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i) + "=" + box->itemData(i).toString();
        return out;
    }

    presettest::ScriptedHost host_;
    pipelinetest::ServiceScope services_;
    std::unique_ptr<HDRPresetsDockWidget> library_;
    std::unique_ptr<HDRPresetCombineWindow> window_;
};

TEST_F(CombineWindow, SelectorsOfferLoadablePresetsAndTheResultChainsAThenB)
{
    ASSERT_TRUE(library_->GetPresetGroupBox(1)->m_bLoadFailed);
    // A photo to preview on: a horizontal ramp.
    std::vector<unsigned short> photo(size_t(96) * 64 * 3);
    // i / 3 is the pixel and % 96 its column, so the three channels are equal and each row repeats
    // the ramp. The last column gives 95 * 680 = 64600, which still fits 16 bits.
    for (size_t i = 0; i < photo.size(); ++i)
        photo[i] = static_cast<unsigned short>(((i / 3) % 96) * 680);
    // The document points into the photo vector, which must stay alive and keep its size while
    // previews are drawn from it.
    PPPresets::SDocument document;
    document.preview = photo.data();
    document.previewSize = QSize(96, 64);
    document.width = 96;
    document.height = 64;
    host_.document = document;
    // Beta is selected before the window is shown, because selector A starts on the library's
    // highlighted preset.
    library_->LabelClicked(library_->GetPresetGroupBox(2));
    window_->show();
    for (HDRPresetGroupBox* tile : {window_->PreviewA(), window_->PreviewB(), window_->ResultTile()})
        EXPECT_FALSE(tile->Label()->pixmap().isNull()) << "each tile previews the photo";
    // The load-failed preset is missing; the item data still name the library's tiles.
    EXPECT_EQ(Items(window_->SelectorA()), QStringList({"Prozentual Alpha=0", "Benutzer Beta=2"}));
    EXPECT_EQ(Items(window_->SelectorB()), Items(window_->SelectorA()));
    // This is a position in the selector, not a tile number: with Broken left out, Beta is entry 1
    // but carries tile index 2.
    EXPECT_EQ(window_->SelectorA()->currentIndex(), 1) << "the highlighted preset";
    EXPECT_EQ(window_->SelectorB()->currentIndex(), 0);
    EXPECT_EQ(window_->ResultPath(), host_.user + "noctaropp_vu_000001.ini");
    EXPECT_EQ(Files(host_.perUser).filter("_temp"), QStringList({"_tempA.ini", "_tempB.ini"}));

    const CPostProcessing* result = window_->ResultTile()->PostProcessing();
    EXPECT_EQ(result->m_sDisplayName, "Beta + Alpha");
    EXPECT_EQ(result->m_sCategory, "user");
    EXPECT_EQ(result->m_uiTimeStamp, 0u);
    // Two operators from Beta, then one from Alpha. Entry 0 can only come from Beta, since Alpha
    // has no MP_calcSharpen, so this also checks that A goes before B.
    ASSERT_EQ(result->m_vecOperators.size(), 3);
    EXPECT_EQ(result->m_vecOperators[0].sKernel, "MP_calcSharpen");
    EXPECT_EQ(result->m_vecOperators[2].sKernel, "MP_calcPixelDeNoiseLumHD");
    EXPECT_EQ(window_->PreviewA()->PostProcessing()->m_sDisplayName, "Beta");
    for (HDRPresetGroupBox* tile : {window_->PreviewA(), window_->PreviewB(), window_->ResultTile()})
        EXPECT_FALSE(tile->CopyButton()->isVisible());
    EXPECT_EQ(window_->ResultTile()->Label()->size(), QSize(596, 320));
    // For a person to look at: the dialog with its three previews.
    window_->grab().save(QString::fromStdString(testsupport::outputDir()) + "/preset_combine_window.png");

    // The same preset twice gives its chain twice.
    window_->SelectorB()->setCurrentIndex(1);
    // Changing a selector rebuilds the open result at once: 2 + 2 operators.
    EXPECT_EQ(window_->ResultTile()->PostProcessing()->m_sDisplayName, "Beta + Beta");
    EXPECT_EQ(window_->ResultTile()->PostProcessing()->m_vecOperators.size(), 4);
    window_->CancelButton()->click();
}

TEST_F(CombineWindow, CancelAndCloseLeaveNoFileAndReuseTheSameName)
{
    // Taken before the window opens, as showing it already writes the result file into this
    // folder.
    const QStringList user = Files(host_.user);
    window_->show();
    const QString first = window_->ResultPath();
    EXPECT_TRUE(QFile::exists(first));
    QTest::mouseClick(window_->CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(Files(host_.user), user);
    EXPECT_TRUE(Files(host_.perUser).filter("_temp").isEmpty());

    window_->show();
    // Cancelling removed the file and so freed its number; the second opening gets the same path
    // again.
    EXPECT_EQ(window_->ResultPath(), first);
    window_->close();  // the window's close control
    EXPECT_EQ(Files(host_.user), user);
    EXPECT_TRUE(Files(host_.perUser).filter("_temp").isEmpty());
}

// Nothing is highlighted here, so A starts on Alpha and only B is moved, to Beta.
TEST_F(CombineWindow, ConfirmLeavesExactlyOneNewUserPresetInTheLibrary)
{
    window_->show();
    window_->SelectorB()->setCurrentIndex(1);
    // A cancelled name keeps the dialog open with its files.
    host_.answers = {std::nullopt};
    QTest::mouseClick(window_->ConfirmButton(), Qt::LeftButton);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(host_.asked.last(), "Voreinstellungen kombinieren|Alpha + Beta");

    host_.answers = {QString("Mein Mix")};
    QTest::mouseClick(window_->ConfirmButton(), Qt::LeftButton);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(window_->result(), int(QDialog::Accepted));
    EXPECT_EQ(Files(host_.user), QStringList({"noctaropp_vu_000000.ini", "noctaropp_vu_000001.ini"}));
    EXPECT_TRUE(Files(host_.perUser).filter("_temp").isEmpty());
    QSettings ini(host_.user + "noctaropp_vu_000001.ini", QSettings::IniFormat);
    EXPECT_EQ(ini.value("DisplayName").toString(), "Mein Mix");
    EXPECT_EQ(ini.value("Category").toString(), "user");
    EXPECT_EQ(ini.value("TimeStamp").toUInt(), 0u);
    // The three tiles from SetUp, the failed one included, plus the new preset, which is last and
    // selected.
    ASSERT_EQ(library_->PresetGroupBoxes().size(), 4);
    EXPECT_EQ(library_->GetSelectedPresetGroupBox(), library_->PresetGroupBoxes().last());
    EXPECT_EQ(library_->PresetGroupBoxes().last()->PostProcessing()->m_vecOperators.size(), 3);

    // The next opening takes the next number.
    window_->show();
    // Numbers 000000 and 000001 are now both taken.
    EXPECT_EQ(window_->ResultPath(), host_.user + "noctaropp_vu_000002.ini");
    window_->CancelButton()->click();
    EXPECT_FALSE(QFile::exists(host_.user + "noctaropp_vu_000002.ini"));
}

} // namespace
