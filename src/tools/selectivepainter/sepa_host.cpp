// The registered main-window interface, the failure box, and the result names
// of the log lines.
#include "tools/selectivepainter/sepa_host.h"
#include "widgets/GUI_HelperText.h"

#include <QMessageBox>

namespace {
// Holds the one registered host and routes failure messages through it. The pointer is not owned:
// registering another host, or null, just replaces it.
ISePa_Host* g_pHost = nullptr;

void RunCriticalBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    // Blocks until the user closes the box.
    box.exec();
}
} // namespace

ISePa_Host* SePaHost() { return g_pHost; }

void SetSePaHost(ISePa_Host* host) { g_pHost = host; }

void ISePa_Host::ShowCriticalError(const QString& title, const QString& text) { RunCriticalBox(title, text); }

void SePaShowCriticalError(const QString& title, const QString& text)
{
    // A host may override the box. The base version and the path without a host both end in
    // RunCriticalBox, so they look the same.
    if (g_pHost) {
        g_pHost->ShowCriticalError(title, text);
        return;
    }
    RunCriticalBox(title, text);
}

QString SePaResultName(int code)
{
    switch (code) {
    case 0: return QStringLiteral("MP_SUCCESS");
    case -8: return QStringLiteral("MP_NOPATH");
    case -7: return QStringLiteral("MP_NORESOLUTION");
    case -2: return QStringLiteral("MP_ZEROPOINTER");
    case -1: return QStringLiteral("MP_OUTOFMEMORY");
    // Any code outside the list gets the shared unknown text, so the result is never left unset.
    default: return QString::fromLatin1(Helper::pcUNKNOWN);
    }
}
