// The registered main-window interface and the result names of the log lines.
#include "tools/selectivepainter/sepa_host.h"
#include "widgets/GUI_HelperText.h"

namespace {
ISePa_Host* g_pHost = nullptr;
}

ISePa_Host* SePaHost() { return g_pHost; }

void SetSePaHost(ISePa_Host* host) { g_pHost = host; }

QString SePaResultName(int code)
{
    switch (code) {
    case 0: return QStringLiteral("MP_SUCCESS");
    case -8: return QStringLiteral("MP_NOPATH");
    case -7: return QStringLiteral("MP_NORESOLUTION");
    case -2: return QStringLiteral("MP_ZEROPOINTER");
    case -1: return QStringLiteral("MP_OUTOFMEMORY");
    default: return QString::fromLatin1(Helper::pcUNKNOWN);
    }
}
