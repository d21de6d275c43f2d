// Defaults of the preset library's host (see hdrpresethost.h).
#include "postprocessing/hdrpresethost.h"

#include "app/platform.h"
#include "app/services_ui.h"
#include "postprocessing/dockhost.h"
#include "widgets/hdrdialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <atomic>
#include <cstdlib>

namespace PPPresets {

namespace {
// Stands in whenever no host is registered, so Host() can return a reference and callers need no
// null test.
IHost g_defaults;
// Atomic, so that one thread may read the pointer while another replaces it. This covers the
// pointer only, not the lifetime of the object behind it.
std::atomic<IHost*> g_host{nullptr};
} // namespace

// The document is left untouched, so callers must look at the result first, as the tile's
// thumbnail run does.
bool IHost::CurrentDocument(SDocument&) const { return false; }
QString IHost::PerUserFolder() const { return PPDock::PerUserFolder(); }
bool IHost::AddonIsValid(int slot) const { return PPDock::AddonIsValid(slot); }
QString IHost::AddonGetPresetPrefix(int) const { return QString(); }
void IHost::OpenHomePage() {}

// `answer` is written only on acceptance and keeps its old value on cancel. The text is passed on
// unchecked, so it can be empty.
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

QStringList IHost::AskOpenFiles(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filter)
{
    // Qt reads this value to preselect the filter and writes the user's choice back to it; that
    // choice is not used.
    QString selected = filter;
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter, &selected);
}

QString IHost::AskSaveFile(QWidget* parent, const QString& caption, const QString& path, const QString& filter)
{
    QString selected = filter;
    return QFileDialog::getSaveFileName(parent, caption, path, filter, &selected);
}

void IHost::Inform(QWidget* parent, const QString& title, const QString& text, bool warning)
{
    HDRMessageBox box(parent, warning ? QMessageBox::Warning : QMessageBox::Information, title, text, QString(),
                      QCoreApplication::translate("HDRPresetsDockWidget", "Ok"));
    box.exec();
}

QString IHost::AskFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder, QFileDialog::ShowDirsOnly);
}

QString IHost::DialogStartFolder() const { return QDir::homePath(); }

// The size arguments are not written, so callers must test the pointer before they use width or
// height.
unsigned short* IHost::ResultBuffer(int*, int*) { return nullptr; }

unsigned short* IHost::MasterBuffer(int* width, int* height)
{
    Services::IDocumentImages* document = Services::DocumentImages();
    return document ? document->GetActualMasterBuffer(width, height) : nullptr;
}

bool IHost::SaveImage(const QString&, unsigned short*, int, int) { return false; }

void IHost::CameraInfo(QString& model, int& iso) const
{
    model.clear();
    iso = -1;
}

QDateTime IHost::Now() const { return QDateTime::currentDateTime(); }

IVariantBrowser* IHost::VariantBrowser() { return nullptr; }

// std::exit does not return, so code after a call runs only if an override returns.
void IHost::NoSystemPresets()
{
    const char* context = "HDRPresetsDockWidget";
    QMessageBox::critical(nullptr, QCoreApplication::translate(context, "Critical error"),
                          QCoreApplication::translate(context, "No post-processing presets found! Please reinstall..."));
    std::exit(-1);
}

// Replaces the last folder of the executable's path: "/opt/app/bin" gives "/opt/app/settings/". Qt
// reports the path with forward slashes on every platform, so searching for "/" is enough.
QString IHost::SystemPresetFolder() const
{
    const QString app = QCoreApplication::applicationDirPath();
    return app.left(app.lastIndexOf('/')) + "/settings/";
}

// Product name and edition word are joined without a separator, so a space between them has to
// come from the constants.
QString IHost::UserPresetFolder() const
{
    return QDir::homePath() + "/" + QString::fromLatin1(Platform::kProductName) + QString::fromLatin1(Platform::kEditionWord) + "/";
}

// The pointer is loaded once, so the object tested is also the one returned, even if SetHost runs
// in between.
IHost& Host()
{
    IHost* host = g_host.load();
    return host ? *host : g_defaults;
}

// Whoever registers a host must replace it or pass null before destroying it, or Host() would
// return a dangling reference.
void SetHost(IHost* host) { g_host.store(host); }

// No separator is added, so an overriding PerUserFolder must keep the trailing "/". The path is
// built on each call and follows a change of host.
QString FavouritesFile() { return Host().PerUserFolder() + "favourites.ini"; }

} // namespace PPPresets
