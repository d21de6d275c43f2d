// Test doubles for the services the widget kit calls on the main window, the
// views and the engine settings: small real implementations that record calls.
#pragma once

#include "widgets/kitengine.h"
#include "widgets/kithost.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>

namespace kittest {

// A main window stand-in: theme codes of a fixed dark theme, real parallel
// data-buffer files (written one after another here), and recorded calls.
class FakeMainWindow : public Kit::IMainWindowHost, public Kit::IDataBuffers {
public:
    QString ReplaceStyleSheetCodes(QString text, int) override
    {
        ++replaceCalls;
        text.replace("STYLE_BACKGROUND", "2d2d2d");
        text.replace("STYLE_BORDERCOLOR", "5a5a5a");
        text.replace("STYLE_TEXTCOLOR-4", "c8c8c8");
        return text;
    }
    int MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                          int* bpp) override
    {
        return eachBufferFile(count, names, buffers, widths, heights, bpp, QIODevice::WriteOnly,
                              [](QFile& f, unsigned char* b, qint64 n) {
                                  return f.write(reinterpret_cast<const char*>(b), n) == n;
                              });
    }
    int MT_LoadDataBuffer(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                          int* bpp) override
    {
        return eachBufferFile(count, names, buffers, widths, heights, bpp, QIODevice::ReadOnly,
                              [](QFile& f, unsigned char* b, qint64 n) {
                                  return f.read(reinterpret_cast<char*>(b), n) == n;
                              });
    }
    void InterpretReceivedMessage(QString path, bool flag) override { received << path; receivedFlag = flag; }
    bool SaveProjectFromFilePath(QString path) override
    {
        savedPaths << path;
        return saveEnabled;
    }
    QString PerUserFolder() const override { return perUserFolder; }
    bool IsShowInfoActChecked() const override { return showInfoChecked; }
    void SetShowInfoActChecked(bool checked) override
    {
        showInfoChecked = checked;
        ++setShowInfoCalls;
    }
    QRect WindowGeometry() const override { return geometry; }

private:
    // Opens the file of every non-null buffer in `mode` and moves its
    // width x height x bpp bytes with transfer; returns the number of failures.
    template <class Transfer>
    static int eachBufferFile(int count, QString* names, unsigned char** buffers, int* widths, int* heights,
                              int* bpp, QIODevice::OpenMode mode, Transfer transfer)
    {
        if (!names || !buffers || !widths || !heights || !bpp)
            return -2;
        int failures = 0;
        for (int i = 0; i < count; ++i) {
            if (!buffers[i])
                continue;
            QFile f(names[i]);
            const qint64 n = qint64(widths[i]) * heights[i] * bpp[i];
            if (!f.open(mode) || !transfer(f, buffers[i], n))
                ++failures;
        }
        return failures;
    }

public:
    int replaceCalls = 0;
    QStringList received;
    bool receivedFlag = true;
    QStringList savedPaths;
    bool saveEnabled = true;
    QString perUserFolder = "/tmp/user standard/";
    bool showInfoChecked = false;
    int setShowInfoCalls = 0;
    QRect geometry = QRect(0, 0, 800, 600);
};

class FakeViews : public Kit::IViewHost {
public:
    void SetRadiusText(const QString& text) override { radiusTexts << text; }
    QString InfoDockHtml() const override { return infoHtml; }
    void SetInfoDockVisible(bool visible) override { infoDockVisible = visible; }
    void UpdateInfoText(const QString& text) override { infoTexts << text; }

    QStringList radiusTexts;
    QString infoHtml = "<b>Hilfe</b> zum Werkzeug";
    bool infoDockVisible = true;
    QStringList infoTexts;
};

// Registers the fakes for one scope and removes them afterwards.
struct HostScope {
    FakeMainWindow mainWindow;
    FakeViews views;
    HostScope()
    {
        Kit::SetMainWindowHost(&mainWindow);
        Kit::SetDataBuffers(&mainWindow);
        Kit::SetViewHost(&views);
    }
    ~HostScope()
    {
        Kit::SetMainWindowHost(nullptr);
        Kit::SetDataBuffers(nullptr);
        Kit::SetViewHost(nullptr);
    }
};

// A settable clock for the engine hooks (milliseconds).
inline double& FakeNow()
{
    static double now = 1.0e6;
    return now;
}

struct FakeClockScope {
    FakeClockScope()
    {
        FakeNow() = 1.0e6;
        KitEngine::Hooks h;
        h.getActualTime = [] { return FakeNow(); };
        KitEngine::SetHooks(h);
    }
    ~FakeClockScope() { KitEngine::ResetHooks(); }
    void Advance(double ms) { FakeNow() += ms; }
};

} // namespace kittest
