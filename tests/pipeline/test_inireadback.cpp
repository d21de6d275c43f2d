// QSettings takes a short write (a full disk, here a file-size limit, accepting
// part of a block) for success, and keeps serving the values it meant to write.
// The read-back check finds such a file by reading it afresh; a whole file of
// every kind of value the program stores passes it, and it leaves nothing behind.
#include <gtest/gtest.h>

#include "pipeline/userfile.h"
#include "support/filesizelimit.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Values of every type the program's INI files hold, a few hundred lines long.
// (A cut in the last digits of a float written with double precision changes
// nothing: the value reads back the same.)
void Fill(QSettings& ini)
{
    ini.setValue("Version", 200);
    ini.setValue("TimeStamp", 4000000000u);
    ini.setValue("Large", qlonglong(1) << 40);
    ini.setValue("Tenth", 0.1f);
    ini.setValue("Third", 1.0 / 3.0);
    ini.setValue("Flag", true);
    ini.setValue("Empty", QString());
    ini.setValue("Text", QString::fromUtf8("Grüße, \"zitiert\"; a=b [x] \\ %"));
    ini.setValue("List", QStringList{"a", "b, c"});
    ini.setValue("One", QStringList{"alone"});
    ini.setValue("Bytes", QByteArray("\0\x01\xff", 3));
    for (int i = 0; i < 200; ++i) {
        ini.beginGroup(QString::asprintf("Operator_%06i", i));
        ini.setValue("Kernel", "MP_calcPixelDeNoiseLumHD");
        ini.setValue("Value", float(i) / 7.0f);
        ini.endGroup();
    }
    // The last line, in the order of writing and of names: text, so that a cut changes it.
    ini.setValue("Zz/Text", "the end");
}

class IniReadBack : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QStringList Entries() const { return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
    QTemporaryDir dir_;
};

TEST_F(IniReadBack, AWholeFilePassesWithEveryKindOfValue)
{
    QSettings ini(Path("whole.ini"), QSettings::IniFormat);
    Fill(ini);
    ini.sync();
    ASSERT_EQ(ini.status(), QSettings::NoError);
    EXPECT_TRUE(UserFile::IniOnDiskMatches(ini, UserFile::MAX_SETTINGS_BYTES));
    EXPECT_EQ(Entries(), QStringList{"whole.ini"});
}

TEST_F(IniReadBack, AFileCutOffUnderAFullDiskIsFound)
{
    qint64 size = 0;
    {
        QSettings probe(Path("probe.ini"), QSettings::IniFormat);
        Fill(probe);
    }
    size = QFileInfo(Path("probe.ini")).size();
    ASSERT_GT(size, 4000);
    const struct {
        qint64 limit;
        bool whole; // what is lost changes nothing the file says
    } cases[] = {{size - 1, true}, {size - 3, false}, {size / 2, false}, {100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const QString path = Path(QString("cut%1.ini").arg(c.limit));
        QSettings ini(path, QSettings::IniFormat);
        Fill(ini);
        {
            const testsupport::FileSizeLimit full(rlim_t(c.limit));
            ini.sync();
        }
        EXPECT_EQ(QFileInfo(path).size(), c.limit) << "the limit did not strike";
        EXPECT_EQ(UserFile::IniOnDiskMatches(ini, UserFile::MAX_SETTINGS_BYTES), c.whole);
    }
    QSettings gone(Path("gone.ini"), QSettings::IniFormat);
    Fill(gone);
    gone.sync();
    ASSERT_TRUE(QFile::remove(Path("gone.ini")));
    EXPECT_FALSE(UserFile::IniOnDiskMatches(gone, UserFile::MAX_SETTINGS_BYTES));
    for (const QString& entry : Entries())
        EXPECT_FALSE(entry.endsWith(".check")) << entry.toStdString();
}

} // namespace
