// The output part of the main window: the save-result command and the doors to
// the result writer, the mask, depth-map, exposure-series, relief and animation
// exports, printing, and handing the result to a sibling program, an external
// editor or the editor that handed the images over (whose filter plug-in mode it
// keeps). The window builds one with its document and hands it the parts it uses
// as accessors, because most of them (docks, preview, crop window, actions) are
// built after it; the window's actions connect straight to it. The exports reach
// the world through CMainWindowOutputHost (mainwindowoutputhost.h).
//
// Split by concern: outputcontroller.cpp (writer doors, the save command),
// outputcontroller_exports.cpp (exports, launcher), outputcontroller_print.cpp,
// outputcontroller_sendto.cpp (send commands, import application, filter mode).
#pragma once

#include "mainwindow/output/resultwriter.h"

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class CCropWindow;
class HDRExposureDockWidget;
class HDRImagePreview;
class HDROperatorDockWidget;
class HDRPostProcessingDockWidget;
class HDRPresetsDockWidget;
class QAction;
class QComboBox;
class QPrinter;
class QWidget;
namespace Documents {
class IDocument;
struct SHandOverState;
}

namespace Output {

// Starts a resolved program on its arguments (tests record with one in place of QProcess::startDetached).
using FLauncher = std::function<bool(const QString& program, const QStringList& arguments)>;
// Asks for the printer (tests print to a PDF file in place of the platform's dialog).
using FPrintDialog = std::function<bool(QPrinter& printer)>;

// The window's parts the commands read, as they are at the moment (any may still be null).
struct SOutputViews {
    HDRPresetsDockWidget* presetsDock = nullptr;
    HDRPostProcessingDockWidget* postProcessingDock = nullptr;
    HDRExposureDockWidget* exposureDock = nullptr;
    HDROperatorDockWidget* operatorDock = nullptr;
    HDRImagePreview* preview = nullptr;
    // The result's crop and caption window.
    CCropWindow* cropWindow = nullptr;
    // The post-processing view's switch.
    QAction* postProcessingAct = nullptr;
    // The sibling chosen for the family's send command.
    QComboBox* sendToBox = nullptr;
};

struct SOutputParts {
    // The parent of every dialog.
    QWidget* window = nullptr;
    Documents::IDocument& document;
    // The per-user folder, with its trailing separator.
    QString userFolder;
    std::function<SOutputViews()> views;
    // The documents' record of the hand-over (source folder, plug-in export path and image).
    std::function<const Documents::SHandOverState&()> handOver;
    // The installed siblings' identifiers in the send-to box's order.
    std::function<QStringList()> siblings;
    // Whether an example project is open (examples are not handed out).
    std::function<bool()> exampleProject;
    // The save dialog's filter list.
    std::function<QString()> saveImageFilter;
    // The publisher's home-page address.
    std::function<QString()> homePage;
    // Counts a usage value (name, increment); nothing without statistics.
    std::function<void(const QString& name, int value)> count;
    // Closes the window (after a filter hand-back was written).
    std::function<void()> close;
};

// Where the result lands on a printable area of that size: fitted inside a
// 15-pixel inset, aspect kept, centred; empty when nothing fits.
QRect PrintTarget(const QSize& printable, const QSize& image);

class COutputController {
    // The texts were the window's and keep its translations.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)
public:
    explicit COutputController(SOutputParts parts);

    const SOutputParts& Parts() const { return m_Parts; }
    SOutputViews Views() const { return m_Parts.views ? m_Parts.views() : SOutputViews(); }

    // ---- Writer doors and the save command (outputcontroller.cpp) --------------------
    // Writes an RGB48 result through ResultWriter with the options' save settings and the
    // result's resolution; a series result in a float format goes with a fresh fusion.
    ResultWriter::EStatus SaveImageFile(const QString& path, unsigned short* buffer, int quality, bool isHDR, int width,
                                        int height, const QString& masterPath, ResultWriter::SCropData* cropData);
    // Taken on the GUI thread from the options' file-format values (the batch thread takes a copy).
    static ResultWriter::SSaveSettings SaveSettingsSnapshot();
    // The master exposure's destination resolution, else 300 dpi.
    int ResultDpi() const;
    // Crop rectangle of crop data on the current series (0 done, -9 enlarged to 250 px, -2 no data).
    qint32 CalcCropRectCoordsFromCropData(ResultWriter::SCropData* cropData, qint32* x1, qint32* x2, qint32* y1,
                                          qint32* y2) const;
    // Asks for the file (unless `path` is given), remembers format and folder in
    // lastsaveformat.ini, offers a full-size recompute in preview mode and writes the result.
    void saveResultImage(QString path = QString(), bool sendTo = false);
    // What the last save command's write returned.
    ResultWriter::EStatus LastSaveStatus() const { return m_LastSaveStatus; }

    // ---- Exports and the launcher (outputcontroller_exports.cpp) ------------------------
    void SaveGrey16BufferToImage(int width, int height, const unsigned short* mask);
    void SaveDepthMap();
    void exportExposureSeries(QString path = QString());
    void createExposureSeries(QString path = QString());
    void ExportExposureFile(const QString& path, unsigned short* rgb, unsigned short* autoWeight, short* manualWeight,
                            int width, int height, int withWeights, const QString& masterPath);
    // The result as a textured relief on the series' depth map ("vrml.wrl" and "texture.jpg").
    void ExportVrml(float resolution, float size, float height, int bottomMode, bool edgeFallOff, float thickness);
    // The before/after animation as a web page with JPEG frames, or as a QuickTime movie. The
    // second parameter is not used; the four 3D pass selectors leave the frames as they are.
    void CalcWebAnim(bool copyMetadata, int unused, int quality, int width, int focalLength, int light, int rotation,
                     int stereo, QString author, QString title);
    void CalcVideoAnim(bool copyMetadata, int unused, int quality, int width, int focalLength, int light, int rotation,
                       int stereo, QString author, QString title);
    // Starts a program (family identifier, absolute path or command on PATH) on the files as its
    // arguments, never through a shell; warns when nothing could be started.
    void startExternalProgram(QString application, QStringList files);
    void SetLauncher(FLauncher launcher) { m_Launcher = std::move(launcher); }
    // The hand-over's source folder; empty when the images were opened directly.
    QString HandOverSourcePath() const;

    // ---- Printing (outputcontroller_print.cpp) --------------------------------------------
    // The result on one page, as large as the page allows.
    void printResultImage();
    void SetPrintDialog(FPrintDialog dialog) { m_PrintDialog = std::move(dialog); }

    // ---- Send-to, the import application and the filter plug-in mode (outputcontroller_sendto.cpp)
    void sendResultImageToLumetra();
    void sendResultImageTo();
    // The menu's editor entries: each selects its editor in the options, and it stays selected.
    void sendResultImageToNo1();
    void sendResultImageToNo2();
    void sendResultImageToNo3();
    void sendResultImageToNo4();
    void saveResultImageAndSendTo(QString ExternalEditor, bool useOriginalPath, QString format);
    // Sends to the editor that handed the images over, at full size.
    void SendToImportApplication();
    // Remembers the editor that handed the images over and shows the docks' matching export
    // button; a plug-in type "FILTER" starts the filter plug-in mode.
    void SetImportApplication(const QString& application, const QString& pluginType);
    const QString& ImportApplication() const { return m_strImportApplication; }
    // The filter plug-in mode: a filter hand-over must go back at its size and as its only document.
    bool IsFilterPluginMode() const { return m_strPluginType == QLatin1String("FILTER"); }
    // The refusal box of that mode: 0 size change, 1 loading, 2 batch, 3 browser, 4 stand-alone, 5 send-to.
    void ShowFilterPluginModeInformation(int reason);
    // The options' selected external editor (its program identifier).
    static QString SelectedExternalEditor();

private:
    void Count(const QString& name, int value) const;
    // Example projects are not handed out: true (after the box) for one.
    bool RefuseExample();
    void Warn(const QString& text);

    SOutputParts m_Parts;
    ResultWriter::EStatus m_LastSaveStatus = ResultWriter::EStatus::Ok;
    QString m_strImportApplication;
    QString m_strPluginType;
    FLauncher m_Launcher;
    FPrintDialog m_PrintDialog;
};

} // namespace Output
