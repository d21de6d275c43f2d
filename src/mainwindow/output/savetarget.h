// Where a save lands and whether it may. Every road that writes a file the user
// named (result, masks, series, video, stacked image, project) completes the name
// first, then asks before anything that is there already gets replaced, so no
// save replaces a file without the user's yes. The file dialogs confirm only the
// name exactly as typed; what completion added or changed is asked about here.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace SaveTarget {

// A yes/no question (title, text); true for yes.
using FAsk = std::function<bool(const QString& title, const QString& text)>;

// The first "*.ext" of a dialog filter ("TIFF 16-Bit (*.tiff)" gives ".tiff"); empty without one.
QString FilterExtension(const QString& filter);

// The image name a save writes for the typed name and the chosen filter: a name
// without a known extension takes the filter's; a known extension of the filter's
// file family (a TIFF for a TIFF, a PNG for a PNG) gives way to the filter's, so
// the chosen depth wins; another family's extension stays as the user typed it.
QString CompleteImageName(const QString& typed, const QString& selectedFilter);

// The file the writer puts on disk for an image name (".tif32" writes ".tif").
QString WrittenImageFile(const QString& path);

// The entries among `targets` that exist (links and folders count), leaving out
// `confirmed`, the name the file dialog already asked about.
QStringList Existing(const QStringList& targets, const QString& confirmed = QString());

// The question's title, and its text naming what would be replaced.
QString QuestionTitle();
QString QuestionText(const QStringList& existing);

// True when the save may go on: nothing of `targets` but `confirmed` is there, or the user said yes.
bool MayReplace(const QStringList& targets, const QString& confirmed, const FAsk& ask);

// The image file to write for a dialog's answer: completed, and asked about when it
// would replace another file; empty when the answer was empty or the user said no.
QString ConfirmImageName(const QString& typed, const QString& selectedFilter, const FAsk& ask);

// base + extension inside folder, else base_1, base_2 ... : the first name no entry
// takes; `taken` (default: it exists) may add what else counts as taken.
QString FreeName(const QString& folder, const QString& base, const QString& extension,
                 const std::function<bool(const QString&)>& taken = {});

// The question as a real box over parent: "Ja" / "Nein", with "Nein" the default, so Return replaces nothing.
bool AskInBox(QWidget* parent, const QString& title, const QString& text);

} // namespace SaveTarget
