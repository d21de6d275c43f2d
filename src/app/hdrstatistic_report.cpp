// The usage report: an HTML text over 32 of the counters, with German source
// texts translated in the context "Statistic". It is rebuilt on every showing of
// the statistics window, so it always shows the counters as they are.
#include "app/hdrstatistic.h"
#include "app/options.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Statistic", text); }

// One line of the report after the title: a labelled counter, a computed value,
// a blank line or a section heading.
struct SReportLine {
    enum EKind { eRow, eMegapixels, eSeconds, eBlank, eHeading };
    EKind kind;
    const char* label = nullptr;
    const char* counter = nullptr;
};

constexpr SReportLine kLines[] = {
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), "m_iProgramStarted"},
    {SReportLine::eBlank},
    {SReportLine::eHeading, QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern")},
    {SReportLine::eBlank},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder eingeladen"), "m_iSingleImagesLoaded"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), "m_iImagesSaved"},
    {SReportLine::eBlank},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), "m_iProjectsLoaded"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), "m_iProjectsSaved"},
    {SReportLine::eBlank},
    {SReportLine::eMegapixels, QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"),
     "m_iLargestImageLoaded"},
    {SReportLine::eBlank},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"),
     "m_iImagesExported"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Vom Plugin importierte Bilddateien"), "m_iImagesFromPlugin"},
    {SReportLine::eBlank},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), "m_iUndoSaved"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), "m_iUndoLoaded"},
    {SReportLine::eBlank},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"),
     "m_iDragDropLoadImage"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), "m_iDragDropLoadProject"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), "m_iDragDropLoadFolder"},
    {SReportLine::eBlank},
    {SReportLine::eBlank},
    {SReportLine::eHeading, QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen")},
    {SReportLine::eBlank},
    {SReportLine::eSeconds, QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"),
     "m_iHighestPPCalcTime"},
    {SReportLine::eBlank},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), "m_iPresetCreated"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), "m_iPresetDeleted"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen importiert"), "m_iPresetsImported"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen exportiert"), "m_iPresetsExported"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), "m_iPresetRenamed"},
    {SReportLine::eBlank},
    {SReportLine::eBlank},
    {SReportLine::eBlank},
    {SReportLine::eHeading, QT_TRANSLATE_NOOP("Statistic", "Modulnutzung")},
    {SReportLine::eBlank},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Bilddaten-Browser geöffnet"), "m_iImageBrowserOpened"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), "m_iExifViewed"},
    {SReportLine::eBlank},
    {SReportLine::eBlank},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), "m_iOptionsOpened"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), "m_iBenchmarkOpened"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), "m_iHelpOpened"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), "m_iHomepageOpened"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Updatepage aufgerufen"), "m_iUpdatepageOpened"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), "m_iAboutOpened"},
    {SReportLine::eBlank},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), "m_iWindowsResetted"},
    {SReportLine::eBlank},
    {SReportLine::eBlank},
    {SReportLine::eHeading, QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen")},
    {SReportLine::eBlank},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), "m_iHMirrorClicked"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), "m_iVMirrorClicked"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), "m_iRotateLeftClicked"},
    {SReportLine::eRow, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"),
     "m_iRotateRightClicked"},
};

} // namespace

const QString& HDRStatistic::CreateText()
{
    QMutexLocker lock(&m_Mutex);
    const auto counter = [this](const char* key) { return m_aiCounters[IndexOf(QLatin1String(key))]; };
    m_sText.clear();
    m_sText += "<center>";
    m_sText += "<font size=\"5\">";
    m_sText += ProgramTexts::Name() + " " + ProgramTexts::Edition() + " - " + ProgramTexts::kVersionText + " - " +
               Tr("Statistik") + "<br/><br/>";
    m_sText += "</font>";
    m_sText += "<font size=\"4\">";
    for (const SReportLine& line : kLines) {
        switch (line.kind) {
        case SReportLine::eBlank:
            m_sText += "<br/>";
            break;
        case SReportLine::eHeading:
            m_sText += "<b>" + Tr(line.label) + "</b><br/>";
            break;
        case SReportLine::eRow:
            m_sText += Tr(line.label) + QString(": %1").arg(counter(line.counter)) + "<br/>";
            break;
        case SReportLine::eMegapixels:
            m_sText += Tr(line.label) +
                       QString::asprintf(": %6.2f", double(float(counter(line.counter)) / 1000000.0f)) + "<br/>";
            break;
        case SReportLine::eSeconds:
            m_sText += Tr(line.label) +
                       QString::asprintf(": %.2f", double(float(counter(line.counter)) / 1000.0f)) + "<br/>";
            break;
        }
    }
    m_sText += "</font>";
    m_sText += "</center>";
    return m_sText;
}
