// The texts of the preset library's parts stay in the dock's translation context
// "HDRPresetsDockWidget", where their translations have always been.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace PresetsDockText {

inline QString Tr(const char* text) { return QCoreApplication::translate("HDRPresetsDockWidget", text); }

inline QString ToolTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

} // namespace PresetsDockText
