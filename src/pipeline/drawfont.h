// The typeface of every text the program draws into a picture: the cancel
// notice, captions, the preview's progress texts, the history view and the
// algorithm browser. The font is compiled in from the Debian package's file and
// registered with the font database on first use, so the same glyphs land in the
// same pixels on every machine, whatever other fonts are installed.
#pragma once

#include <QFont>
#include <QString>

namespace DrawFont {

// The family of the shipped typeface once it is registered; "DejaVu Sans" also
// when it cannot be (no QGuiApplication, a broken resource).
QString Family();

// Whether the shipped typeface is registered with the font database.
bool IsRegistered();

// The shipped typeface at `pointSize` (the font's default size when not above
// 0), without hinting: the machine's font settings do not move its outlines.
QFont Font(qreal pointSize = -1);

// A font for a family named in stored data: "Arial" (the program's stand-in for
// its drawing font) and an empty name give Font(); any other name is taken as it is.
QFont ForFamily(const QString& family, qreal pointSize = -1);

} // namespace DrawFont
