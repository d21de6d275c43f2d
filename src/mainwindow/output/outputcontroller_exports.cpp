// The output controller's export part: the mask, depth-map, exposure-series,
// relief and animation exports and the program launcher. The operations are in
// Output:: (output_*.cpp) behind CMainWindowOutputHost, made for each command.
#include "mainwindow/output/outputcontroller.h"

#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/output/mainwindowoutputhost.h"
#include "mainwindow/output/output_anim.h"
#include "mainwindow/output/output_vrml.h"
#include "widgets/hdrdialogs.h"

#include <QCoreApplication>
#include <QDir>

namespace Output {

// The host is a local object bound to this controller and is gone when the call returns, so an
// operation must not keep a reference to it. The export methods below follow the same pattern.
void COutputController::SaveGrey16BufferToImage(int width, int height, const unsigned short* mask)
{
    CMainWindowOutputHost host(*this);
    // The Output:: prefix is needed: inside the class the bare name finds this method first, whose
    // parameters do not fit a host argument.
    Output::SaveGrey16BufferToImage(host, width, height, mask);
}

void COutputController::SaveDepthMap()
{
    CMainWindowOutputHost host(*this);
    Output::SaveDepthMap(host);
}

void COutputController::exportExposureSeries(QString path)
{
    CMainWindowOutputHost host(*this);
    Output::exportExposureSeries(host, path);
}

void COutputController::createExposureSeries(QString path)
{
    CMainWindowOutputHost host(*this);
    Output::createExposureSeries(host, path);
}

void COutputController::ExportExposureFile(const QString& path, unsigned short* rgb, unsigned short* autoWeight,
                                           short* manualWeight, int width, int height, int withWeights,
                                           const QString& masterPath)
{
    CMainWindowOutputHost host(*this);
    // The operation's bool result ends here, because this method returns nothing to its caller.
    Output::ExportExposureFile(host, path, rgb, autoWeight, manualWeight, width, height, withWeights, masterPath);
}

void COutputController::ExportVrml(float resolution, float size, float height, int bottomMode, bool edgeFallOff,
                                   float thickness)
{
    CMainWindowOutputHost host(*this);
    // The braces fill the parameter object by position, so their order has to follow its
    // declaration; resolution stays a separate argument.
    Output::ExportVrml(host, resolution, {size, height, bottomMode, edgeFallOff, thickness});
}

// The unnamed second parameter has no effect. A call starting with (true, 7, 80, ...) passes on
// copyMetadata true and quality 80, and the 7 is dropped.
void COutputController::CalcWebAnim(bool copyMetadata, int, int quality, int width, int focalLength, int light,
                                    int rotation, int stereo, QString author, QString title)
{
    CMainWindowOutputHost host(*this);
    Output::CalcWebAnim(host, {copyMetadata, quality, width, focalLength, light, rotation, stereo, author, title});
}

// Takes the same argument list as CalcWebAnim, including the ignored second one; only the
// operation called differs.
void COutputController::CalcVideoAnim(bool copyMetadata, int, int quality, int width, int focalLength, int light,
                                      int rotation, int stereo, QString author, QString title)
{
    CMainWindowOutputHost host(*this);
    Output::CalcVideoAnim(host, {copyMetadata, quality, width, focalLength, light, rotation, stereo, author, title});
}

void COutputController::startExternalProgram(QString application, QStringList files)
{
    // The list came by value, so the caller's paths keep their form. The converted paths go both
    // to the program and into the message below.
    for (QString& f : files)
        f = QDir::toNativeSeparators(f);
    if (StartProgram(application, files, m_Launcher))
        return;
    // Reached only when the start failed. With an empty file list the text consists of the
    // program's name and the first sentence alone.
    QString text = application + QStringLiteral(": ") +
                   QCoreApplication::translate("OutputExport", "App konnte nicht gestartet werden.");
    // The user learns where the file that was written for the program lies.
    if (!files.isEmpty())
        text += QStringLiteral("\n") +
                QCoreApplication::translate("OutputExport", "Das Ergebnisbild wurde gespeichert unter:") +
                QStringLiteral(" ") + files.join(QStringLiteral(", "));
    HDRMessageBox box(m_Parts.window, QMessageBox::Warning, QCoreApplication::translate("OutputExport", "Warnung"),
                      text, QString(), QCoreApplication::translate("OutputExport", "OK"));
    box.exec();
}

QString COutputController::HandOverSourcePath() const
{
    // handOver is a callable that may be unset; the path is then an empty string.
    return m_Parts.handOver ? m_Parts.handOver().sourcePath : QString();
}

} // namespace Output
