// HDRMainWindow, export part: the mask, depth-map, exposure-series, relief and
// animation exports and the program launcher. The logic is in Output:: behind the window's host.
#include "mainwindow/shell/hdrmainwindow.h"

#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/output/mainwindowoutputhost.h"
#include "mainwindow/output/output_anim.h"
#include "mainwindow/output/output_vrml.h"
#include "widgets/hdrdialogs.h"

#include <QCoreApplication>
#include <QDir>

void HDRMainWindow::SaveGrey16BufferToImage(int width, int height, unsigned short* mask)
{
    // The host holds only a reference to its controller, so building one per call is cheap. It
    // dies when this method returns, so the operation may use it only during the call.
    Output::CMainWindowOutputHost host(*this);
    Output::SaveGrey16BufferToImage(host, width, height, mask);
}

void HDRMainWindow::SaveDepthMap()
{
    Output::CMainWindowOutputHost host(*this);
    Output::SaveDepthMap(host);
}

// Without a path, a null QString goes through the overload below to the Output:: function, which
// decides what a missing path means.
void HDRMainWindow::exportExposureSeries() { exportExposureSeries(QString()); }
void HDRMainWindow::createExposureSeries() { createExposureSeries(QString()); }

void HDRMainWindow::exportExposureSeries(QString FilePath)
{
    Output::CMainWindowOutputHost host(*this);
    Output::exportExposureSeries(host, FilePath);
}

void HDRMainWindow::createExposureSeries(QString FilePath)
{
    Output::CMainWindowOutputHost host(*this);
    Output::createExposureSeries(host, FilePath);
}

// The three buffers are passed on as bare pointers, neither checked nor copied here, so they must
// stay valid until the call returns. autoWeight is unsigned, manualWeight is signed.
void HDRMainWindow::ExportExposureFile(const QString& path, unsigned short* rgb, unsigned short* autoWeight,
                                       short* manualWeight, int width, int height, int withWeights,
                                       const QString& masterPath)
{
    Output::CMainWindowOutputHost host(*this);
    Output::ExportExposureFile(host, path, rgb, autoWeight, manualWeight, width, height, withWeights, masterPath);
}

void HDRMainWindow::ExportVrml(float resolution, float size, float height, int bottomMode, bool edgeFallOff,
                               float thickness)
{
    Output::CMainWindowOutputHost host(*this);
    // The braces fill the parameter struct by position. size and height are both float, so
    // swapping them would still compile.
    Output::ExportVrml(host, resolution, {size, height, bottomMode, edgeFallOff, thickness});
}

// The unnamed second argument is accepted and dropped. The int values from quality to stereo are
// matched by position, so a changed order would compile and mix them up.
void HDRMainWindow::CalcWebAnim(bool copyMetadata, int, int quality, int width, int focalLength, int light,
                                int rotation, int stereo, QString author, QString title)
{
    Output::CMainWindowOutputHost host(*this);
    Output::CalcWebAnim(host, {copyMetadata, quality, width, focalLength, light, rotation, stereo, author, title});
}

void HDRMainWindow::CalcVideoAnim(bool copyMetadata, int, int quality, int width, int focalLength, int light,
                                  int rotation, int stereo, QString author, QString title)
{
    Output::CMainWindowOutputHost host(*this);
    Output::CalcVideoAnim(host, {copyMetadata, quality, width, focalLength, light, rotation, stereo, author, title});
}

void HDRMainWindow::startExternalProgram(QString application, QStringList files)
{
    // files is a by-value copy, so rewriting it leaves the caller's list alone. The native
    // spelling then serves both as program argument and as text in the warning.
    for (QString& f : files)
        f = QDir::toNativeSeparators(f);
    // True means that the process was started, not that the program could open the files. With
    // m_Launcher unset, StartProgram falls back to QProcess.
    if (Output::StartProgram(application, files, m_Launcher))
        return;
    // For the application "editor" and the file /tmp/a.tif, the first line names "editor" and the
    // failure, the second the place of /tmp/a.tif. With no files the second line is left out.
    QString text = application + QStringLiteral(": ") +
                   QCoreApplication::translate("OutputExport", "App konnte nicht gestartet werden.");
    // The user learns where the file that was written for the program lies.
    if (!files.isEmpty())
        text += QStringLiteral("\n") +
                QCoreApplication::translate("OutputExport", "Das Ergebnisbild wurde gespeichert unter:") +
                QStringLiteral(" ") + files.join(QStringLiteral(", "));
    HDRMessageBox box(this, QMessageBox::Warning, QCoreApplication::translate("OutputExport", "Warnung"), text, QString(),
                      QCoreApplication::translate("OutputExport", "OK"));
    box.exec();
}

QString HDRMainWindow::HandOverSourcePath() { return DocumentController().HandOver().sourcePath; }
