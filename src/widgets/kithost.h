// What the widget kit needs of the main window and of the views, as narrow
// interfaces. The kit is built before those windows: the main window (and the
// views) implement these and register themselves when they are constructed;
// until then the kit sees no host and falls back to the documented defaults.
#pragma once

#include <QRect>
#include <QString>

namespace Kit {

// The main window's services the kit calls.
class IMainWindowHost {
public:
    virtual ~IMainWindowHost() = default;
    // The text with the current interface style's theme codes replaced
    // (colours as six lower-case hex digits RRGGBB without "#"); the int is unused.
    virtual QString ReplaceStyleSheetCodes(QString text, int unused) = 0;
    // Opens what the path names (project, hand-over file or images).
    virtual void InterpretReceivedMessage(QString path, bool flag) = 0;
    // Saves the current project at the path; false (nothing written) while saving is disabled.
    virtual bool SaveProjectFromFilePath(QString path) = 0;
    // The per-user folder, ending in "/".
    virtual QString PerUserFolder() const = 0;
    virtual bool IsShowInfoActChecked() const = 0;
    // Sets the show-information action silently and applies it to the information dock.
    virtual void SetShowInfoActChecked(bool checked) = 0;
    // The window geometry dialogs centre on.
    virtual QRect WindowGeometry() const = 0;
};

// The writer and reader of raw data buffers (the open document serves them).
class IDataBuffers {
public:
    virtual ~IDataBuffers() = default;
    // Parallel writers/readers of raw data buffers: one job per non-null buffer.
    // 0 when every entry succeeded, non-zero otherwise, -2 for a null list.
    virtual int MT_SaveDataBuffer(int count, QString* names, unsigned char** buffers, int* widths,
                                  int* heights, int* bytesPerPixel) = 0;
    virtual int MT_LoadDataBuffer(int count, QString* names, unsigned char** buffers, int* widths,
                                  int* heights, int* bytesPerPixel) = 0;
};

// The central image preview and the information dock.
class IViewHost {
public:
    virtual ~IViewHost() = default;
    // The text the preview draws as the radius label.
    virtual void SetRadiusText(const QString& text) = 0;
    // The information dock's current text, as HTML.
    virtual QString InfoDockHtml() const = 0;
    virtual void SetInfoDockVisible(bool visible) = 0;
    // Stores the text and shows it as HTML in the information dock.
    virtual void UpdateInfoText(const QString& text) = 0;
};

// Null until the main window has registered itself.
IMainWindowHost* MainWindowHost();
void SetMainWindowHost(IMainWindowHost* host);
IDataBuffers* DataBuffers();
void SetDataBuffers(IDataBuffers* buffers);
IViewHost* ViewHost();
void SetViewHost(IViewHost* host);

// ReplaceStyleSheetCodes through the host; the text unchanged without one.
QString ReplaceStyleSheetCodes(const QString& text);

} // namespace Kit
