/*
 * Sizes a tool window from the primary screen, gives the dialog its fixed frame and returns the
 * size for the caller to keep. It also wraps tooltip text in heading markup and turns a move
 * shortcut id into a pixel offset.
 */
#include "tools/common/tooldialogframe.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace ToolDialogFrame {

QSize SizeForScreen(const QSize& screen, float scale)
{
    // The cast drops the fraction: 1366 × 768 at 0.75 gives 1024 × 576, from 1024.5 and 576.
    return QSize(int(float(screen.width()) * scale), int(float(screen.height()) * scale));
}

QSize SizeForPrimaryScreen(float scale)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return SizeForScreen(screen ? screen->geometry().size() : QSize(0, 0), scale);
}

void SetUp(QDialog* dialog, const QSize& size, const QString& title)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    dialog->setFixedSize(size);
    dialog->setWindowTitle(title);
    dialog->setWindowOpacity(1.0);
}

QSize SetUpOnPrimaryScreen(QDialog* dialog, float scale, const QString& title)
{
    const QSize size = SizeForPrimaryScreen(scale);
    SetUp(dialog, size, title);
    return size;
}

QString Tip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

QString Tip(const char* context, const char* key) { return Tip(QCoreApplication::translate(context, key)); }

QPoint MoveStep(int id)
{
    if (id < 0 || id >= kMOVE_SHORTCUTS)
        return QPoint(0, 0);
    static const int steps[3] = {1, 5, 10};
    static const QPoint directions[4] = {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)};
    // The remainder picks the direction and the quotient the step: id 6 gives 6 % 4 = 2 (up) and 6
    // / 4 = 1 (5 pixels), so (0, -5).
    return directions[id % 4] * steps[id / 4];
}

} // namespace ToolDialogFrame
