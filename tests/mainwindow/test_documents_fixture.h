// Support for the document tests: a headless host (plain state, recorded view
// steps and counters), a scripted prompter (queued dialog answers, recorded
// boxes), a recording progress service, and image fixtures written with
// FreeImage into a fresh temporary folder.
#pragma once

#include "app/apptest_home.h"
#include "engine/MP_calc.h"
#include "mainwindow/documents/documentcontroller.h"
#include "model/exposureseries.h"
#include "model/recording_progress.h"
#include "pipeline/services.h"
#include "support/engine_start.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace DocTest {

// Boxes shown and dialogs asked, in order; answers are queued by the test.
class ScriptedPrompter : public Documents::IDocumentPrompter {
public:
    // One recorded message box. Inform's last argument is not kept, so a test can check only these
    // four values.
    struct Box {
        EIcon icon;
        QString title, text, button;
    };
    // Records the box and returns at once, so the calling code carries on as if the user had
    // already closed it.
    void Inform(EIcon icon, const QString& title, const QString& text, const QString& button,
                const QString&) override
    {
        boxes.push_back({icon, title, text, button});
    }
    // The question is counted even when no answer is queued; an empty queue answers 0.
    int AskToSave(const QString&, const QString&) override
    {
        ++questions;
        return saveAnswers.empty() ? 0 : Pop(saveAnswers);
    }
    QString OpenFileName(const QString& title, const QString& folder, const QString&, QString* filter) override
    {
        dialogs << title;
        folders << folder;
        if (filter)
            *filter = chosenFilter;
        // An entry holding an empty list yields an empty name through value(0), which is how a
        // test cancels. If an entry holds several names, only the first is returned and the rest
        // are dropped with the entry.
        return files.empty() ? QString() : Pop(files).value(0);
    }
    QStringList OpenFileNames(const QString& title, const QString& folder, const QString&, QString* filter) override
    {
        dialogs << title;
        folders << folder;
        if (filter)
            *filter = chosenFilter;
        return files.empty() ? QStringList() : Pop(files);
    }
    QString SaveFileName(const QString& title, const QString& proposed, const QString& filter,
                         QString* selected) override
    {
        dialogs << title;
        folders << proposed;
        saveFilters << filter;
        // The marker keeps a null pointer apart from a filter that was passed but is empty.
        saveSelected << (selected ? *selected : QStringLiteral("(none)"));
        return files.empty() ? QString() : Pop(files).value(0);
    }
    int Choose(const QString& text, const QString&, const QStringList&, const QString&, const QString&) override
    {
        choices << text;
        return choiceAnswers.empty() ? -1 : Pop(choiceAnswers);
    }
    bool AskYesNo(const QString& title, const QString&, const QString&) override
    {
        yesNo << title;
        return yesNoAnswers.empty() ? false : Pop(yesNoAnswers);
    }
    // Copies the front element before pop_front destroys it. The queue must not be empty, since
    // front() is undefined then; callers test empty() first and supply their own default.
    template <class T> static typename T::value_type Pop(T& q)
    {
        auto v = q.front();
        q.pop_front();
        return v;
    }
    // Matches a part of the box text, case-sensitively, and ignores title and button.
    bool Shown(const QString& text) const
    {
        for (const Box& b : boxes)
            if (b.text.contains(text))
                return true;
        return false;
    }

    std::vector<Box> boxes;
    int questions = 0;
    std::deque<int> saveAnswers;
    // Open and save dialogs draw from this one queue, so entries must stand in the order in which
    // the dialogs will appear.
    std::deque<QStringList> files;   // one entry per dialog; empty list = cancel
    QStringList dialogs, folders;
    // Per save dialog: its filter list and the filter it was asked to preselect.
    QStringList saveFilters, saveSelected;
    QString chosenFilter = "PNG (*.png)";
    QStringList choices, yesNo;
    std::deque<int> choiceAnswers;
    std::deque<bool> yesNoAnswers;
};

// Plain state, recorded steps; no progress windows.
class TestHost : public Documents::CDocumentHostBase {
public:
    TestHost() { m_bProgressWindows = false; }
    // The host owns the series it still holds at the end. A test that deletes the series itself
    // must first call SetSeries(nullptr), or it would be deleted twice.
    ~TestHost() override { delete m_pSeries; }
    void Statistic(const QString& key, int amount) override { counters[key] += amount; }
    void PostLoad(bool fromProject, bool inPostProcessing, bool autoDenoise) override
    {
        // The base does its work first, so an entry is recorded only once that has returned. The
        // flags become digits: true, false, true is stored as "101".
        CDocumentHostBase::PostLoad(fromProject, inPostProcessing, autoDenoise);
        postLoads << QString("%1%2%3").arg(fromProject).arg(inPostProcessing).arg(autoDenoise);
    }
    void ShowFilterPluginModeInformation(int code) override { filterInfos << code; }
    void SetImportApplication(const QString& app, const QString& type) override { importApp = app + "|" + type; }
    void BrowseFolderLater(const QString& folder) override { browsed << folder; }
    // The three group box steps share one list, so a test can check their order relative to each
    // other.
    void RememberGroupboxStates() override { groupSteps << "remember"; }
    void DisableAllGroupboxStates() override { groupSteps << "disable"; }
    void RecoverGroupboxStates() override { groupSteps << "recover"; }
    void RestoreTimeline(const std::vector<Documents::STimelineEntry>& entries, int level) override
    {
        // Levels accumulate over calls, while the entries hold only those of the latest call.
        timelineLevels << level;
        timelineEntries = entries;
    }
    bool CalculationRunning() override { return calculating; }

    QMap<QString, int> counters;
    QStringList postLoads, browsed, groupSteps;
    QList<int> filterInfos, timelineLevels;
    std::vector<Documents::STimelineEntry> timelineEntries;
    QString importApp;
    bool calculating = false;
};

using fixtures::RecordingProgress;

inline void InitEngineOnce()
{
    // The static initialiser runs once per process; the comma expression turns the call into a
    // value that can initialise it. The modes set below are applied again on each call.
    static const bool freeImage = (FreeImage_Initialise(FALSE), true);
    (void)freeImage;
    testsupport::StartEngineOnce();
    MP_UI_SetUseMultithreadingMode(1);
    MP_UI_SetBufferCompressionMode(0);
}

// A w x h 8-bit RGB picture with a gradient that depends on `seed`, saved in `format`.
inline bool WriteImage(const QString& path, int w, int h, int seed, FREE_IMAGE_FORMAT format = FIF_PNG)
{
    FIBITMAP* b = FreeImage_Allocate(w, h, 24);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w; ++x) {
            // The mask wraps values beyond one byte. With w = 260 and x = 259 the gradient gives
            // 254; seed 1 adds 40, and 294 wraps to 38.
            row[x * 3 + FI_RGBA_RED] = BYTE((x * 255 / w + seed * 40) & 255);
            row[x * 3 + FI_RGBA_GREEN] = BYTE((y * 255 / h + seed * 20) & 255);
            row[x * 3 + FI_RGBA_BLUE] = BYTE((x + y + seed * 10) & 255);
        }
    }
    const bool ok = FreeImage_Save(format, b, QFile::encodeName(path).constData(), 0) != FALSE;
    FreeImage_Unload(b);
    return ok;
}

// Replaces an existing file. True means the file opened and write accepted the full byte count.
inline bool WriteText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// An empty result can mean either an empty file or one that could not be opened.
inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A fresh home, a temporary work folder, the engine, a host, a prompter and the controller.
class DocumentsTest : public FreshHome {
protected:
    void SetUp() override
    {
        FreshHome::SetUp();
        InitEngineOnce();
        ASSERT_TRUE(work_.isValid());
        QDir().mkpath(PerUser());
        host.m_strUserFolder = PerUser();
        host.m_strApplicationFolder = work_.path() + "/bin";
        QDir().mkpath(host.m_strApplicationFolder);
        // The current modes are read before they are overwritten, so that TearDown can put them
        // back for later tests.
        savedAsk_ = MP_UI_GetAskForSaveProjectMode();
        savedRaw_ = MP_UI_GetRawDevOnLoadMode();
        savedTimeline_ = MP_UI_GetSaveTimeLineMode();
        MP_UI_SetAskForSaveProjectMode(1);
        MP_UI_SetRawDevOnLoadMode(1);
        MP_UI_SetSaveTimeLineMode(1);
    }
    void TearDown() override
    {
        MP_UI_SetAskForSaveProjectMode(savedAsk_);
        MP_UI_SetRawDevOnLoadMode(savedRaw_);
        MP_UI_SetSaveTimeLineMode(savedTimeline_);
        FreshHome::TearDown();
    }
    QString Work(const QString& name = QString()) const { return name.isEmpty() ? work_.path() : work_.path() + "/" + name; }
    // Writes n PNG images img<i>.png of 260 x 260 pixels; returns their paths.
    QStringList Images(int n, int first = 0)
    {
        QStringList paths;
        for (int i = first; i < first + n; ++i) {
            // The number serves as file name and as seed, so the pictures differ: Images(2, 3)
            // writes img3.png and img4.png.
            const QString p = Work(QString("img%1.png").arg(i));
            EXPECT_TRUE(WriteImage(p, 260, 260, i));
            paths << p;
        }
        return paths;
    }
    // Loads the given images as the open document (asserting it worked).
    void OpenDocument(const QStringList& paths)
    {
        // A failed ASSERT below leaves only this helper; the calling test runs on unless it checks
        // HasFatalFailure().
        controller.LoadExposureLatitude(paths, true);
        ASSERT_NE(host.Series(), nullptr);
        ASSERT_EQ(host.Series()->m_vecExposures.size(), paths.size());
    }

    QTemporaryDir work_;
    TestHost host;
    ScriptedPrompter prompter;
    RecordingProgress progress;
    // Declared after host and prompter because it is built from them; members are destroyed in
    // reverse, so the controller goes first.
    Documents::CDocumentController controller{host, prompter};
    // TearDown also runs after a failed assertion in SetUp; these initial values are then what it
    // writes back.
    int savedAsk_ = 1, savedRaw_ = 1, savedTimeline_ = 1;
};

} // namespace DocTest
