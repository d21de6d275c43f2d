// Name completion and the replace question shared by every save road.
#include "mainwindow/output/savetarget.h"

#include "mainwindow/output/resultwriter.h"
#include "widgets/hdrdialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace SaveTarget {

namespace {

// Looks texts up in the "OutputExport" context; translations filed under another context are not
// found.
QString Tr(const char* text) { return QCoreApplication::translate("OutputExport", text); }

// A link counts as there even when it points nowhere: writing would replace it.
bool Present(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

// Makes two spellings of one location comparable. An empty name stays empty instead of being
// resolved against the current folder.
QString Absolute(const QString& path) { return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath(); }

} // namespace

// Needs a letter or digit after the dot: "Images (*.jpg *.png)" gives ".jpg", while "All (*.*)"
// gives an empty string.
QString FilterExtension(const QString& filter)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*(\\.[A-Za-z0-9]+)")).match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

// With the filter "(*.tiff)", "photo" becomes "photo.tiff", and "photo.tif32" loses its last six
// characters and becomes "photo.tiff" as well.
QString CompleteImageName(const QString& typed, const QString& selectedFilter)
{
    if (typed.isEmpty())
        return typed;
    const QString extension = FilterExtension(selectedFilter);
    const ResultWriter::SFormat* chosen = extension.isEmpty() ? nullptr : ResultWriter::FindFormat(extension);
    const ResultWriter::SFormat* given = ResultWriter::FindFormat(typed);
    // An ending that is no known format counts as part of the name, so "shot.v2" becomes
    // "shot.v2.tiff". Without a filter extension the name stays as typed.
    if (!given)
        return typed + extension;
    // Same family, other row: the chosen row's extension decides the depth the writer uses.
    if (chosen && chosen != given && chosen->iFif == given->iFif)
        return typed.left(typed.size() - int(qstrlen(given->pExtension))) + QLatin1String(chosen->pExtension);
    // Reached when the filter names no known format, names the same row, or belongs to another
    // family.
    return typed;
}

QString WrittenImageFile(const QString& path)
{
    const ResultWriter::SFormat* format = ResultWriter::FindFormat(path);
    return format ? ResultWriter::WrittenFileName(path, *format) : path;
}

// Keeps the order of the targets. The confirmed name is compared by absolute path, but repeated
// entries are recognised only when they are spelled alike.
QStringList Existing(const QStringList& targets, const QString& confirmed)
{
    // An empty confirmed name stays empty and so matches no target; every existing target is then
    // listed.
    const QString skip = Absolute(confirmed);
    QStringList out;
    for (const QString& t : targets)
        if (!t.isEmpty() && Absolute(t) != skip && Present(t) && !out.contains(t))
            out << t;
    return out;
}

QString QuestionTitle() { return Tr("Datei ersetzen?"); }

QString QuestionText(const QStringList& existing)
{
    // Native separators are for display only; the paths being checked and written keep Qt's form.
    QStringList shown;
    for (const QString& e : existing)
        shown << QDir::toNativeSeparators(e);
    return Tr("Schon vorhanden:") + QLatin1Char('\n') + shown.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
           Tr("Soll das Vorhandene ersetzt werden?");
}

// Asks one question for all existing targets together, so a single yes covers the whole list. The
// callback is not called when nothing would be replaced.
bool MayReplace(const QStringList& targets, const QString& confirmed, const FAsk& ask)
{
    const QStringList existing = Existing(targets, confirmed);
    // Without anyone to ask, nothing is replaced.
    return existing.isEmpty() || (ask && ask(QuestionTitle(), QuestionText(existing)));
}

QString ConfirmImageName(const QString& typed, const QString& selectedFilter, const FAsk& ask)
{
    if (typed.isEmpty())
        return QString();
    const QString path = CompleteImageName(typed, selectedFilter);
    // The check uses the name on disk, but the completed name is returned: for "a.tif32" the
    // question concerns "a.tif", and the writer still gets the extension that selects its format.
    // Passing typed as confirmed avoids asking a second time about a name that completion left
    // alone.
    return MayReplace({WrittenImageFile(path)}, typed, ask) ? path : QString();
}

QString FreeName(const QString& folder, const QString& base, const QString& extension,
                 const std::function<bool(const QString&)>& taken)
{
    const QDir dir(folder);
    QString candidate = dir.filePath(base + extension);
    // With "shot" and ".tiff" the tries are shot.tiff, shot_1.tiff, shot_2.tiff and so on. The
    // callback is consulted only for names that are free on disk.
    for (int n = 1; Present(candidate) || (taken && taken(candidate)); ++n)
        candidate = dir.filePath(QStringLiteral("%1_%2%3").arg(base).arg(n).arg(extension));
    return candidate;
}

// Blocks until the box is closed. With the parent bound, it has the shape of an FAsk.
bool AskInBox(QWidget* parent, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text, Tr("Ja"), Tr("Nein"));
    box.exec();
    return box.YesClicked();
}

} // namespace SaveTarget
