// What the image-editing windows set up alike: a fixed size as a fraction of the
// screen, the fixed window-modal dialog frame, and the nudges of the twelve move
// shortcuts (left, right, up, down by 1, 5 and 10 pixels), and the tooltips'
// heading style.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QDialog;

namespace ToolDialogFrame {

constexpr int kMOVE_SHORTCUTS = 12;

// `scale` of each side of a screen of that size, truncated toward zero.
QSize SizeForScreen(const QSize& screen, float scale);
// The same for the primary screen; (0, 0) without one.
QSize SizeForPrimaryScreen(float scale);
// Fixed size, window-modal, the dialog frame with title and close button, opaque.
void SetUp(QDialog* dialog, const QSize& size, const QString& title);
// SetUp at `scale` of the primary screen; returns the size it gave the dialog.
QSize SetUpOnPrimaryScreen(QDialog* dialog, float scale, const QString& title);
// An already translated tooltip text as the tools show it: a heading and an empty paragraph.
QString Tip(const QString& text);
// The same for a key translated in a window's context.
QString Tip(const char* context, const char* key);
// The pixel nudge of move shortcut id 0..11; (0, 0) for any other id.
QPoint MoveStep(int id);

} // namespace ToolDialogFrame
