// One-time start and the temporary folder of the fuzz targets.
#include "fuzz_support.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <cstdlib>

#include "engine/MP_calc.h"

namespace fuzz {

void Start(bool gui)
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // Qt keeps the argument vector for the life of the application.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (gui) {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        new QGuiApplication(argc, argv);
    } else {
        new QCoreApplication(argc, argv);
    }
    FreeImage_Initialise(FALSE);
    // Quiet: libFuzzer runs millions of inputs; FreeImage would print a line for each bad one.
    FreeImage_SetOutputMessage([](FREE_IMAGE_FORMAT, const char*) {});
    MP_UI_Init("", 2);
    MP_UI_SetShowExecuteKernelOutput(0);
}

const QString& Folder()
{
    static QTemporaryDir dir;
    static const QString path = dir.path();
    return path;
}

QString Fresh(const QString& name)
{
    static QHash<QString, quint64> counters;
    quint64& n = counters[name];
    if (n > 0)
        QFile::remove(Folder() + "/" + QString::number(n - 1) + "-" + name);
    return QString::number(n++) + "-" + name;
}

QString WriteFile(const QString& name, const QByteArray& bytes)
{
    const QString path = Folder() + "/" + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QString WriteFile(const QString& name, const uint8_t* data, size_t size)
{
    return WriteFile(name, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
}

} // namespace fuzz
