// A recording output host for the export tests: it answers every dialog from
// its fields, writes through the real result writer and keeps what it was asked.
#pragma once

#include "mainwindow/output/outputhost.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>
#include <vector>

namespace outputtest {

// Stands in for the application behind Output::IOutputHost: a test fills the public answer fields,
// runs the export code against the object and then reads the logs. List fields such as masters,
// dialogs and warnings grow in call order, while remembered, launched and choices keep the last
// call alone. Nothing here resets them, so a second scenario on the same object sees the entries
// of the first.
class CRecordingHost : public Output::IOutputHost {
public:
    CExposureSeries* Series() const override { return series; }
    unsigned short* ResultBuffer(int* width, int* height) override
    {
        *width = resultWidth;
        *height = resultHeight;
        // An empty vector yields null although both sizes are still written. The pointer leads
        // into the vector, so resizing result invalidates it.
        return result.empty() ? nullptr : result.data();
    }
    unsigned short* UnprocessedBuffer(int* width, int* height) override
    {
        *width = resultWidth;
        *height = resultHeight;
        // Shares resultWidth and resultHeight with the result buffer, so a test that fills both
        // vectors gives them the same dimensions.
        return unprocessed.empty() ? nullptr : unprocessed.data();
    }
    QString HandOverSourcePath() const override { return sourcePath; }
    QString ResultsFolder() const override { return resultsFolder; }
    QString PathFromFolderSettings(const QString&) override { return lastDialogPath; }
    void PathToFolderSettings(const QString& path, const QString&, bool) override { remembered = path; }
    QString UserFolder() const override { return userFolder; }
    QString HomePage() const override { return QStringLiteral("www.example.invalid"); }
    ResultWriter::EStatus SaveImageFile(const QString& path, unsigned short* buffer, int quality, int width, int height,
                                        const QString& masterPath, SCropData* cropData = nullptr) override
    {
        // Logged before the failure check, so a frame that fails is listed too, and masters and
        // captions stay index for index in step.
        masters.append(masterPath);
        captions.append(cropData ? cropData->strText : QStringLiteral("<none>"));
        // The number is matched as a four-digit suffix: failFrame 7 fails a path ending in
        // "0007.jpg". A negative value turns this off.
        if (failFrame >= 0 && path.endsWith(QString::asprintf("%04d.jpg", failFrame)))
            return ResultWriter::EStatus::FileError;
        return ResultWriter::SaveImageFile(path, buffer, quality, width, height, masterPath, cropData, {});
    }
    int MasterDpi() const override { return 300; }
    bool InReducedPreview() const override { return reduced; }
    void TogglePreviewMode() override
    {
        reduced = !reduced;
        ++toggles;
    }
    // Key and amount are joined without a separator: "x" with 2 is kept as "x2".
    void Statistic(const QString& key, int amount) override { statistics.append(key + QString::number(amount)); }
    QString ExternalEditor() const override { return QStringLiteral("editor"); }
    void StartExternalProgram(const QString& application, const QStringList& files) override
    {
        launches.append(application);
        launched = files;
    }
    QString SaveFileName(const QString& title, const QString& proposed, const QString& filter,
                         QString* selected) override
    {
        // Recorded before the filter is overwritten below, so the entry holds the filter the
        // caller preselected.
        dialogs.append({title, proposed, filter, selected ? *selected : QString()});
        if (selected && !chosenFilter.isEmpty())
            *selected = chosenFilter;
        return answer;
    }
    void Warn(const QString&, const QString& text) override { warnings.append(text); }
    QString ExistingDirectory(const QString&, const QString&) override { return folder; }
    // A URL that is not a local file is logged as an empty string.
    void OpenUrl(const QUrl& url) override { opened.append(url.toLocalFile()); }
    int Choose(const QString&, const QString&, const QStringList& buttons) override
    {
        choices = buttons;
        return choice;
    }
    bool AskYesNo(const QString& title, const QString& text) override
    {
        questions.append(title + QLatin1Char('|') + text);
        return yes;
    }
    SCropResult CropDialog() override
    {
        ++cropDialogs;
        SCropResult r;
        r.bCancelled = !cropAccepted;
        // Filled in even when the dialog counts as cancelled, so bCancelled alone tells the two
        // outcomes apart.
        r.CropData = crop;
        return r;
    }

    // Not owned: the test keeps the series alive while the host is in use.
    CExposureSeries* series = nullptr;
    std::vector<unsigned short> result, unprocessed;
    int resultWidth = 0, resultHeight = 0;
    // chosenFilter, when set, is the filter the dialog hands back as chosen.
    QString sourcePath, resultsFolder, lastDialogPath, remembered, answer, chosenFilter, folder, userFolder;
    QStringList opened;
    bool reduced = false, yes = true;
    int toggles = 0, choice = 0, cropDialogs = 0;
    // The crop dialog's answer; a frame whose number is failFrame is not written.
    bool cropAccepted = true;
    SCropData crop;
    int failFrame = -1;
    QStringList statistics, launches, launched, warnings, masters, choices, captions, questions;
    struct SDialog {
        QString title, proposed, filter, selected;
    };
    QVector<SDialog> dialogs;
};

} // namespace outputtest
