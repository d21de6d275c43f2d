// Result and profile file names: the merged-name rules (sort, common prefix,
// shortening, Lightroom order, case), the empty series, and the profile-name
// rules (maker canonicalisation, maker dropped when the model names it, ISO,
// upper-case makers, the file-name-safe form).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "model/resultnames.h"

namespace {

struct Photos {
    std::vector<std::unique_ptr<CExposure>> owned;
    QVector<CExposure*> list;
    CExposure* Add(const QString& file, bool synthetic = false)
    {
        owned.push_back(std::make_unique<CExposure>());
        CExposure* e = owned.back().get();
        e->m_strFileName = file;
        e->m_bSynthetic = synthetic;
        list.append(e);
        return e;
    }
    CExposure* Master(const QString& maker, const QString& model, int iso)
    {
        CExposure* e = Add(QStringLiteral("x.jpg"));
        e->m_bMaster = true;
        e->m_strCameraMaker = maker;
        e->m_strCameraModel = model;
        e->m_iISOSpeedRatings = iso;
        return e;
    }
};

QString Merged(const QStringList& files, int maxLength = 30, const QString& app = QString())
{
    Photos p;
    for (const QString& f : files)
        p.Add(f);
    return Model::MergedFilename(p.list, maxLength, app);
}

TEST(ResultNames, MergedNameCases)
{
    struct Case {
        QStringList files;
        const char* expect;
    };
    const Case cases[] = {
        {{"IMG_1234.CR2"}, "IMG_1234"},
        {{"IMG_1234.jpg", "IMG_1235.jpg", "IMG_1236.jpg"}, "IMG_1234_5_6"},
        {{"IMG_1236.jpg", "img_1234.jpg", "IMG_1235.jpg"}, "img_1234_IMG_1235_IMG_1236"}, // sorted by lower case
        {{"a.jpg", "A.jpg"}, "a_A"},                   // equal in the sort, different in the prefix
        {{"noext", "noext2"}, "noext_2"},              // a name without a dot stays whole
        {{"archive.tar.gz"}, "archive.tar"},           // cut before the last dot only
        {{"same.jpg", "same.tif"}, "same_"},           // whole common prefix
    };
    for (const Case& c : cases)
        EXPECT_EQ(Merged(c.files), QString::fromUtf8(c.expect)) << c.files.join(',').toStdString();
}

TEST(ResultNames, LongNamesKeepFirstSecondAndLast)
{
    const QStringList files = {"Sunset_over_the_bay_01.tif", "Sunset_over_the_bay_27.tif",
                               "Sunset_over_the_bay_93.tif"};
    // Joined form "Sunset_over_the_bay_01_27_93" is 28 long: within 30.
    EXPECT_EQ(Merged(files), QString("Sunset_over_the_bay_01_27_93"));
    // With a limit of 20: first, "_", second tail, "___", last tail; not cut again.
    EXPECT_EQ(Merged(files, 20), QString("Sunset_over_the_bay_01_27___93"));
    EXPECT_EQ(Merged({"Holiday_beach_morning_A.jpg", "Zoo.jpg"}, 30),
              QString("Holiday_beach_morning_A_Zoo"));
    EXPECT_EQ(Merged({"Holiday_beach_morning_AAAA.jpg", "Zoo_visit_in_the_rain.jpg"}, 30),
              QString("Holiday_beach_morning_AAAA_Zoo_visit_in_the_rain")); // two names: no "___" part
}

TEST(ResultNames, LightroomSortsDescending)
{
    EXPECT_EQ(Merged({"IMG_1234.jpg", "IMG_1236.jpg", "IMG_1235.jpg"}, 30, "Lightroom"), QString("IMG_1236_5_4"));
    EXPECT_EQ(Merged({"IMG_1234.jpg", "IMG_1236.jpg"}, 30, "lightroom"), QString("IMG_1234_6"));
}

TEST(ResultNames, SyntheticAndEmptySeries)
{
    Photos p;
    p.Add("IMG_1.jpg");
    p.Add("IMG_1.jpg", true); // synthetic copies carry the master's name: left out
    EXPECT_EQ(Model::MergedFilename(p.list, 30, {}), QString("IMG_1"));
    Photos none;
    none.Add("IMG_9.jpg", true);
    EXPECT_TRUE(Model::MergedFilename(none.list, 30, {}).isEmpty());
    EXPECT_TRUE(Model::MergedFilename({}, 30, {}).isEmpty());
}

TEST(ResultNames, ImportApplicationIsKept)
{
    Model::SetImportApplication("Lightroom");
    EXPECT_EQ(Model::ImportApplication(), QString("Lightroom"));
    Model::SetImportApplication({});
    EXPECT_TRUE(Model::ImportApplication().isEmpty());
}

TEST(ResultNames, ProfileNameCases)
{
    struct Case {
        const char* maker;
        const char* model;
        int iso;
        bool safe;
        const char* expect;
    };
    const Case cases[] = {
        {"NIKON CORPORATION", "NIKON D850", 400, true, "Nikon D850 - ISO 400"},
        {"Canon", "EOS 5D", -1, true, "Canon EOS 5D"},
        {"SONY", "ILCE-7M3", 100, true, "Sony ILCE-7M3 - ISO 100"},
        {"KONICA MINOLTA", "DYNAX 7D", -1, true, "Konica DYNAX 7D"},
        {"", "", 200, true, "Unknown"},
        {"  Canon  ", "", 800, false, "Canon "},          // maker alone, no ISO without a model
        {"Canon", "", 800, true, "Canon"},                // the safe form trims
        {"Acme", "Model/Ä 1", 50, true, "Acme Model__ 1 - ISO 50"},
        {"Acme", "Model/Ä 1", 50, false, "Acme Model/Ä 1 - ISO 50"},
        {"Foo", "X", 100, true, "Foo"},                   // a one-character model is left out
        {"Hewlett-Packard", "PhotoSmart", 0, true, "Hewlett-Packard PhotoSmart"},
        {"OLYMPUS IMAGING CORP.", "E-M1MarkII", 1600, true, "Olympus E-M1MarkII - ISO 1600"},
        {"FUJIFILM", "X-T3", 160, true, "Fujifilm X-T3 - ISO 160"},
        {"A very long maker name indeed", "An extremely long camera model name", 3200, false,
         "A very long maker na An extremely long camera  - ISO 3200"},
    };
    for (const Case& c : cases) {
        Photos p;
        p.Master(QString::fromUtf8(c.maker), QString::fromUtf8(c.model), c.iso);
        p.Add("other.jpg")->m_strCameraMaker = "Leica"; // not the master: ignored
        EXPECT_EQ(Model::ProfileName(p.list, c.safe), QString::fromUtf8(c.expect)) << c.maker << " / " << c.model;
    }
    EXPECT_EQ(Model::ProfileName({}, true), QString("Unknown"));
}

TEST(ResultNames, SeriesMembersUseTheImportApplication)
{
    CExposureSeries s; // owns its photos
    for (const char* name : {"IMG_1234.jpg", "IMG_1236.jpg"}) {
        auto* e = new CExposure();
        e->m_strFileName = name;
        s.m_vecExposures.append(e);
    }
    s.m_vecExposures[1]->m_bMaster = true;
    s.m_vecExposures[1]->m_strCameraMaker = "Canon";
    s.m_vecExposures[1]->m_strCameraModel = "Canon EOS R5";
    s.m_vecExposures[1]->m_iISOSpeedRatings = 6400;
    EXPECT_EQ(s.GetMergedFilename(30, false), QString("IMG_1234_6"));
    Model::SetImportApplication("Lightroom");
    EXPECT_EQ(s.GetMergedFilename(30, true), QString("IMG_1236_4"));
    Model::SetImportApplication({});
    EXPECT_EQ(s.GetProfileName(true), QString("Canon EOS R5 - ISO 6400"));
}

TEST(ResultNames, MakerTableHasThirtyEntriesInOrder)
{
    const QStringList& m = Model::ProfileMakers();
    ASSERT_EQ(m.size(), 30);
    EXPECT_EQ(m.first(), QString("Canon"));
    EXPECT_EQ(m[16], QString("Hewlett Packard"));
    EXPECT_EQ(m.last(), QString("Toshiba"));
}

} // namespace
