// Writes the example projects "1.noctaro" (one noisy night photo) and
// "2.noctaro" (a bracketed series of three exposures of the same scene) with
// their data folders, through the program's own loader and project writer, so
// the start page's "Beispiel laden" buttons open what the program itself saves.
// The pictures are drawn from fixed seeds without text, so every build writes
// the same pixels; they stay beside the projects in "pictures/".
// Usage: noctaro_examples <output folder>
#include "engine/MP_calc.h"
#include "mainwindow/documents/documentcontroller.h"
#include "mainwindow/documents/documenthost.h"
#include "mainwindow/documents/projectfile.h"
#include "model/exposureseries.h"

#include <FreeImage.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

namespace {

// Every question is answered "no" and every dialog cancelled: nothing here may wait.
class SilentPrompter : public Documents::IDocumentPrompter {
public:
    void Inform(EIcon, const QString& title, const QString& text, const QString&, const QString&) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    }
    int AskToSave(const QString&, const QString&) override { return 0; }
    QString OpenFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
    QStringList OpenFileNames(const QString&, const QString&, const QString&, QString*) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&, QString*) override { return {}; }
    int Choose(const QString&, const QString&, const QStringList&, const QString&, const QString&) override
    {
        return -1;
    }
    bool AskYesNo(const QString&, const QString&, const QString&) override { return false; }
};

class Host : public Documents::CDocumentHostBase {
public:
    Host() { m_bProgressWindows = false; }
    ~Host() override { delete m_pSeries; }
};

// A dusk scene (sky, hills, lit windows) at `ev` stops from the middle exposure,
// with sensor-like noise that grows in the dark, from a fixed seed.
QImage Scene(int w, int h, double ev, quint32 seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(40, 60, 120));
    sky.setColorAt(0.6, QColor(200, 120, 80));
    sky.setColorAt(1.0, QColor(60, 40, 40));
    p.fillRect(image.rect(), sky);
    QPainterPath hill(QPointF(0, h));
    hill.lineTo(0, h * 0.7);
    hill.cubicTo(w * 0.35, h * 0.55, w * 0.6, h * 0.85, w, h * 0.65);
    hill.lineTo(w, h);
    hill.closeSubpath();
    p.fillPath(hill, QColor(30, 36, 30));
    p.fillRect(QRectF(w * 0.55, h * 0.45, w * 0.25, h * 0.4), QColor(70, 60, 55));
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(w * (0.57 + 0.04 * i), h * 0.52, w * 0.025, h * 0.06), QColor(255, 220, 130));
    p.end();
    const double gain = std::pow(2.0, ev);
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24) - 0.5;
    };
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int rgb[3] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            int out[3];
            for (int c = 0; c < 3; ++c) {
                const double v = rgb[c] * gain;
                out[c] = int(std::lround(std::clamp(v + next() * (24.0 + 0.15 * (255.0 - std::min(v, 255.0))), 0.0,
                                                    255.0)));
            }
            line[x] = qRgb(out[0], out[1], out[2]);
        }
    }
    return image;
}

bool WriteExample(Documents::CDocumentController& controller, Host& host, const QString& folder, int number,
                  const QStringList& pictures)
{
    const QString project = folder + QString("/%1").arg(number) + Documents::PROJECT_EXTENSION;
    Documents::RemoveDir(Documents::DeriveProjectNames(project).dataFolder);
    QFile::remove(project);
    controller.LoadExposureLatitude(pictures, true);
    if (!host.Series() || host.Series()->m_vecExposures.size() != pictures.size())
        return false;
    host.SetProjectPath(project);
    const bool saved = controller.SaveProjectFile();
    controller.NewProject();
    return saved && Documents::CheckProject(project, nullptr) == Documents::EProjectCheck::Ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: noctaro_examples <output folder>\n");
        return 2;
    }
    // The program's own settings must not come from, or go to, the builder's home.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FreeImage_Initialise(FALSE);
    MP_UI_Init("", 2);
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetSaveTimeLineMode(0);
    MP_UI_SetAskForSaveProjectMode(0);

    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString pictures = folder + "/pictures";
    if (!QDir().mkpath(pictures)) {
        std::fprintf(stderr, "examples: cannot create %s\n", qPrintable(pictures));
        return 1;
    }
    auto save = [&](const QString& name, const QImage& image) {
        const QString path = pictures + "/" + name;
        return image.save(path, "PNG") ? path : QString();
    };
    const QStringList single = {save("night.png", Scene(600, 400, -1.0, 7))};
    QStringList series;
    for (int i = 0; i < 3; ++i)
        series << save(QString("dusk_%1.png").arg(i + 1), Scene(600, 400, 2.0 * (i - 1), 11 + i));
    if (single.contains(QString()) || series.contains(QString())) {
        std::fprintf(stderr, "examples: cannot write the pictures into %s\n", qPrintable(pictures));
        return 1;
    }

    Host host;
    host.m_strUserFolder = home.path() + "/";
    host.m_strApplicationFolder = folder;
    SilentPrompter prompter;
    Documents::CDocumentController controller(host, prompter);
    if (!WriteExample(controller, host, folder, 1, single) || !WriteExample(controller, host, folder, 2, series)) {
        std::fprintf(stderr, "examples: the example projects could not be written into %s\n", qPrintable(folder));
        return 1;
    }
    std::printf("examples: 1%s and 2%s in %s\n", Documents::PROJECT_EXTENSION, Documents::PROJECT_EXTENSION,
                qPrintable(folder));
    FreeImage_DeInitialise();
    return 0;
}
