// Pieces every export of the main window shares: where its dialogs start and
// the stamped names of the folders and files it proposes.
#include "mainwindow/output/outputhost.h"

#include "app/options.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "pipeline/startfolder.h"

#include <QDateTime>

namespace Output {

QString StartFolder(IOutputHost& host)
{
    const QString results = host.ResultsFolder();
    const QString start = results.isEmpty() ? host.PathFromFolderSettings(QStringLiteral("lastDialogPath")) : results;
    const CExposureSeries* series = host.Series();
    return ::StartFolder::Choose(start, series && series->m_pMaster ? series->m_pMaster->m_strFilePath : QString());
}

QString StampedName(const QString& tag)
{
    // The version name comes from a translation file; it must not lead out of the chosen folder.
    const QString version = ProgramTexts::VersionName();
    if (version.contains(QLatin1Char('/')) || version.contains(QLatin1Char('\\')) ||
        version.contains(QLatin1String("..")))
        return QString();
    const QDateTime now = QDateTime::currentDateTime();
    return version + tag + now.date().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
           now.time().toString(Qt::TextDate).remove(QLatin1Char(':'));
}

QString ProgramTitle()
{
    return QStringLiteral("%1 %2 - %3")
        .arg(ProgramTexts::VersionName(), ProgramTexts::Edition(), QLatin1String(ProgramTexts::kVersionText));
}

} // namespace Output
