// File-open hand-over, input blocking and crash recovery of the application object.
#include "widgets/hdrapplicationevents.h"

#include "widgets/kitengine.h"
#include "widgets/kithost.h"

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSysInfo>
#include <cxxabi.h>
#include <cstdlib>
#include <new>
#include <typeinfo>

namespace {

QString typeName(const std::type_info& info)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && demangled ? demangled : info.name());
    std::free(demangled);
    return name;
}
} // namespace

HDRApplicationEvents::HDRApplicationEvents(QObject* parent) : QObject(parent)
{
    m_osText = BuildOperatingSystemText(QSysInfo::productType(), QSysInfo::productVersion());
    m_showReport = [](const QString& text) {
        QMessageBox box;
        box.setText(text);
        box.exec();
    };
    m_exit = [](int code) { QCoreApplication::exit(code); };
}

QString HDRApplicationEvents::BuildOperatingSystemText(const QString& productType, const QString& productVersion)
{
    static const char* const names[] = {
        "MacOS 10.0 (Cheetah)",  "MacOS 10.1 (Puma)",     "MacOS 10.2 (Jaguar)",       "MacOS 10.3 (Panther)",
        "MacOS 10.4 (Tiger)",    "MacOS 10.5 (Leopard)",  "MacOS 10.6 (SnowLeopard)",  "MacOS 10.7 (Lion)",
        "MacOS 10.8 (MountainLion)", "MacOS 10.9 (Mavericks)",
    };
    QString text = QCoreApplication::translate("HDRApplication", "Betriebssystem") + ": ";
    if (productType == "macos" || productType == "osx") {
        const QStringList parts = productVersion.split('.');
        bool okMajor = false, okMinor = false;
        const int major = parts.value(0).toInt(&okMajor);
        const int minor = parts.value(1).toInt(&okMinor);
        if (okMajor && okMinor && major == 10 && minor >= 0 && minor <= 9)
            text += names[minor];
    }
    return text;
}

bool HDRApplicationEvents::HandleFileOpen(QFileOpenEvent* event)
{
    const QString path = event->file();
    if (Kit::IMainWindowHost* host = Kit::MainWindowHost())
        host->InterpretReceivedMessage(path, false);
    else
        m_pendingPath = path;
    return true;
}

bool HDRApplicationEvents::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen)
        return HandleFileOpen(static_cast<QFileOpenEvent*>(e));
    return QObject::event(e);
}

bool HDRApplicationEvents::IsInputBlocked()
{
    return KitEngine::GetBlockUserMode() != 0 || KitEngine::GetAnimMode() == 1 ||
           KitEngine::GetShowPreviewGenerationMode() > 0;
}

HDRApplicationEvents::EInputDecision HDRApplicationEvents::DecideWhileBlocked(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape ? eConsumeEscape : ePass;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::InputMethod:
        return eConsume;
    default:
        return ePass;
    }
}

bool HDRApplicationEvents::eventFilter(QObject* watched, QEvent* event)
{
    const bool kept = QObject::eventFilter(watched, event);
    if (!IsInputBlocked())
        return kept;
    switch (DecideWhileBlocked(event)) {
    case eConsumeEscape:
        // The animation and the gallery poll this flag and stop.
        KitEngine::SetKeyPressedMode(1);
        return true;
    case eConsume:
        return true;
    case ePass:
    default:
        return kept;
    }
}

QString HDRApplicationEvents::ComposeCrashReport(bool outOfMemory, bool saved, const QString& osText,
                                                 const char* what, const QEvent* event, const QObject* receiver)
{
    QString text = QCoreApplication::translate("HDRApplication", "Client Version") + ": " + "V1.21.02653" + " (64-Bit)";
    text += "\r\n" + osText + "\r\n\r\n";
    text += outOfMemory ? QCoreApplication::translate("HDRApplication", "Ein schwerwiegender Speicherfehler ist aufgetreten")
                        : QCoreApplication::translate("HDRApplication", "Ein schwerwiegender Fehler ist aufgetreten");
    text += "\r\n\r\n";
    if (saved)
        text += QCoreApplication::translate("HDRApplication", "Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären "
                   "Programmstart automatisch geladen.") +
                "\r\n\r\n";
    if (outOfMemory) {
        const QString eventType = event ? typeName(typeid(*event)) : QString("(null)");
        const QString objectName = receiver ? receiver->objectName() : QString();
        const QString receiverType = receiver ? typeName(typeid(*receiver)) : QString("(null)");
        text += QString::asprintf("Error %s sending event %s to object %s (%s)", what ? what : "",
                                  eventType.toLocal8Bit().constData(), objectName.toLocal8Bit().constData(),
                                  receiverType.toLocal8Bit().constData());
    }
    return text;
}

void HDRApplicationEvents::Recover(bool outOfMemory, const char* what, QObject* receiver, QEvent* event)
{
    bool saved = false;
    if (Kit::IMainWindowHost* host = Kit::MainWindowHost())
        saved = host->SaveProjectFromFilePath(host->PerUserFolder() + "Recover" + ".noctaro");
    m_showReport(ComposeCrashReport(outOfMemory, saved, m_osText, what, event, receiver));
    m_exit(0);
}

bool HDRApplicationEvents::DeliverGuarded(QObject* receiver, QEvent* event, const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const std::bad_alloc& e) {
        Recover(true, e.what(), receiver, event);
    } catch (const std::exception& e) {
        Recover(false, e.what(), receiver, event);
    } catch (...) {
        Recover(false, "unknown exception", receiver, event);
    }
    return false;
}
