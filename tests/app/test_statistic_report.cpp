// The usage report: its frame, the plain rows, the megapixel and seconds rows
// with their fields, negative sums, and that building it reads the counters only.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/hdrstatistic.h"

namespace {

// Checks the HTML that CreateText() builds from the counters of an HDRStatistic, which keeps its
// file in a temporary folder. Values go in through HandleValue, and the report is compared with
// literal German text including spaces and line breaks, so a changed label or number format fails
// here.
class StatisticReportTest : public ::testing::Test {
protected:
    QString Folder() const { return dir_.path() + "/"; }
    QTemporaryDir dir_;
};

TEST_F(StatisticReportTest, ZerosFrameAndOrder)
{
    HDRStatistic s(Folder());
    const QString text = s.CreateText();
    EXPECT_TRUE(text.startsWith("<center><font size=\"5\">Noctaro standard - V1.21.02653 - Statistik<br/><br/>"
                                "</font><font size=\"4\">Programmstarts: 0<br/><br/><b>Laden & Speichern</b><br/>"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("Belichtungsreihe nach rechts rotiert: 0<br/></font></center>"));
    // The megapixel number is right-aligned in six characters after one space, which gives three
    // spaces before 0.00. The seconds row has no such padding.
    EXPECT_TRUE(text.contains("Größte geladene Bilddatei (in Megapixel):   0.00<br/>"));
    EXPECT_TRUE(text.contains("Aufwendigste Berechnung (in Sekunden): 0.00<br/>"));
    EXPECT_EQ(text.count("<b>"), 4);
    // 32 counters, each on its own row.
    EXPECT_EQ(text.count(": "), 32);
    // The rows in the order of the report.
    const QStringList order = {"Gesicherte Wiederherstellungspunkte", "Geladene Wiederherstellungspunkte",
                               "Post-Processing & Voreinstellungen", "Modulnutzung", "Zusatzfunktionen"};
    qsizetype at = 0;
    for (const QString& label : order) {
        const qsizetype next = text.indexOf(label, at);
        // indexOf gives -1 for a label that is missing or stands before the previous one, so both
        // cases fail here.
        ASSERT_GT(next, at) << label.toStdString();
        at = next;
    }
}

TEST_F(StatisticReportTest, ComputedRowsAndSigns)
{
    struct Case {
        const char* key;
        int value;
        const char* expected;
    };
    // Pixels are divided by a million and milliseconds by a thousand, then rounded to two
    // decimals: 123456789 gives 123.46 and 1234 gives 1.23.
    const Case cases[] = {
        {"m_iLargestImageLoaded", 24000000, "Größte geladene Bilddatei (in Megapixel):  24.00<br/>"},
        {"m_iLargestImageLoaded", 123456789, "Größte geladene Bilddatei (in Megapixel): 123.46<br/>"},
        {"m_iHighestPPCalcTime", 1234, "Aufwendigste Berechnung (in Sekunden): 1.23<br/>"},
        {"m_iUndoSaved", -1, "Gesicherte Wiederherstellungspunkte: -1<br/>"},
        {"m_iRotateLeftClicked", 7, "Belichtungsreihe nach links rotiert: 7<br/>"},
    };
    for (const Case& c : cases) {
        // A folder of its own starts each case from zeros, so no sum or maximum carries over from
        // the case before.
        QTemporaryDir dir;
        HDRStatistic s(dir.path() + "/");
        s.HandleValue(c.key, c.value);
        EXPECT_TRUE(s.CreateText().contains(QString::fromUtf8(c.expected))) << c.key << " " << c.value;
    }
}

TEST_F(StatisticReportTest, ReadsCountersOnly)
{
    HDRStatistic s(Folder());
    s.HandleValue("m_iUndoLoaded", 3);
    QFile ini(s.IniFile());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray before = ini.readAll();
    // Closing lets the same QFile be opened again below and read from its beginning.
    ini.close();
    const QString first = s.CreateText();
    EXPECT_EQ(first, s.CreateText());
    EXPECT_EQ(s.Value("m_iUndoLoaded"), 3);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), before);
}

} // namespace
