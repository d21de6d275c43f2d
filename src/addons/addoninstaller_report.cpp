// The information report: the add-ons found at start-up with their state, and the
// imports and removals of this run that wait for a restart. Names come from package
// files and are escaped, so a name cannot bring markup of its own.
#include "addons/addoninstaller.h"

#include "addons/addonprompter.h"
#include "app/options.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

const QString kGreen = QStringLiteral("<font color=\"#5fbf5f\">");
const QString kRed = QStringLiteral("<font color=\"#bf5f5f\">");
const QString kYellow = QStringLiteral("<font color=\"#bfbf5f\">");
const QString kClose = QStringLiteral("</font>");
const QString kBreaks = QStringLiteral("<br/><br/>");

} // namespace

QString CAddonInstaller::InformationReport(const CAddonRegistry& registry, const QStringList& imported,
                                           const QStringList& removed)
{
    QString html;
    for (const sAddon& slot : registry.Slots()) {
        if (!slot.bValid && slot.iState == 0)
            continue;
        html += slot.bValid && slot.iState == 0 ? kGreen : kRed;
        html += Tr("Addon") + QStringLiteral(" -> ") + slot.strName.toHtmlEscaped() + QStringLiteral(" - ");
        if (slot.iState == 0)
            html += QLatin1Char(' ') + Tr("aktiv");
        else if (slot.iState == 1)
            html += QLatin1Char(' ') + Tr("deaktiviert") + QStringLiteral(" - ") + Tr("erfordert") +
                    QLatin1Char(' ') + ProgramName().toHtmlEscaped() + QLatin1Char(' ') +
                    QLatin1String(ProgramTexts::kVersionText);
        else
            html += QLatin1Char(' ') + Tr("deaktiviert") + QStringLiteral(" - ") +
                    Tr("veränderte Dateien wurden festgestellt.");
        html += kClose + kBreaks;
    }
    if (!imported.isEmpty() || !removed.isEmpty()) {
        html += QStringLiteral("<br/>") + kYellow + Tr("NEUSTART erforderlich") + kClose + kBreaks;
        for (const QString& name : imported)
            html += kGreen + name.toHtmlEscaped() + QStringLiteral(" - ") + Tr("Aktivierung") + kClose + kBreaks;
        for (const QString& name : removed)
            html += kRed + name.toHtmlEscaped() + QStringLiteral(" - ") + Tr("Deaktivierung") + kClose + kBreaks;
    }
    return html.isEmpty() ? Tr("Es konnten keine importierten Addons gefunden werden.") : html;
}

void CAddonInstaller::InfoCommand(const CAddonRegistry& registry, const QStringList& imported,
                                  const QStringList& removed)
{
    const QString html = InformationReport(registry, imported, removed);
    // The empty report is one plain sentence; everything else is coloured markup.
    const bool rich = html.startsWith(QLatin1Char('<'));
    m_Prompter.Inform(IAddonPrompter::eInformation, Tr("Addon Information"), html, rich);
}
