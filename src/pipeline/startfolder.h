// Where a file dialog starts when nothing better is known.
//
// A dialog opened on an empty folder starts in the working directory (the
// program's bin/ or "/"), and a save proposal "" + "/" + name puts a bare name
// typed by the user into the root folder. Every dialog therefore starts in an
// existing folder: the remembered or configured one, else the folder of the photo
// in hand, else the user's pictures folder, else the home folder.
// A remembered or configured folder is taken as given, existing or not.
#pragma once

#include <QString>

namespace StartFolder {

// `preferred` when not empty, else the first existing folder of: the folder of
// `photoPath`, the user's pictures folder, the home folder.
QString Choose(const QString& preferred, const QString& photoPath = QString());

// The path a save dialog proposes: `name` inside the chosen folder.
QString Proposal(const QString& preferred, const QString& photoPath, const QString& name);

} // namespace StartFolder
