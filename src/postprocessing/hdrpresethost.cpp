// Defaults of the preset library's host (see hdrpresethost.h).
#include "postprocessing/hdrpresethost.h"

#include "app/platform.h"
#include "postprocessing/dockhost.h"
#include "widgets/hdrdialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <atomic>
#include <cstdlib>

namespace PPPresets {

namespace {
IHost g_defaults;
std::atomic<IHost*> g_host{nullptr};
} // namespace

bool IHost::CurrentDocument(SDocument&) const { return false; }
QString IHost::PerUserFolder() const { return PPDock::PerUserFolder(); }
bool IHost::AddonIsValid(int slot) const { return PPDock::AddonIsValid(slot); }
QString IHost::AddonGetPresetPrefix(int) const { return QString(); }
void IHost::OpenHomePage() {}

bool IHost::AskText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                    QString& answer)
{
    const char* context = "HDRPresetGroupBox";
    HDRInputDialog dialog(parent, title, label, text, QCoreApplication::translate(context, "OK"),
                          QCoreApplication::translate(context, "Abbrechen"));
    dialog.setStyleSheet("QPushButton{min-width:80px; min-height: 25px}");
    if (dialog.exec() != QDialog::Accepted)
        return false;
    answer = dialog.textValue();
    return true;
}

void IHost::NoSystemPresets()
{
    const char* context = "HDRPresetsDockWidget";
    QMessageBox::critical(nullptr, QCoreApplication::translate(context, "Critical error"),
                          QCoreApplication::translate(context, "No post-processing presets found! Please reinstall..."));
    std::exit(-1);
}

QString IHost::SystemPresetFolder() const
{
    const QString app = QCoreApplication::applicationDirPath();
    return app.left(app.lastIndexOf('/')) + "/settings/";
}

QString IHost::UserPresetFolder() const
{
    return QDir::homePath() + "/" + QString::fromLatin1(Platform::kProductName) + QString::fromLatin1(Platform::kEditionWord) + "/";
}

IHost& Host()
{
    IHost* host = g_host.load();
    return host ? *host : g_defaults;
}

void SetHost(IHost* host) { g_host.store(host); }

QString FavouritesFile() { return Host().PerUserFolder() + "favourites.ini"; }

} // namespace PPPresets
