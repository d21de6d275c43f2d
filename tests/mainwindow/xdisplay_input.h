// Input from the X server itself (xdotool), aimed at where a widget is on the screen:
// for the window tests that the xvfb_*_road tests run on an Xvfb display of their own.
// Elsewhere (the offscreen suites) those tests skip themselves.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace xinput {

// True when this process is one of the display roads (xvfb_gtest_road.sh).
inline bool OnDisplayRoad()
{
    return !qEnvironmentVariableIsEmpty("NOCTARO_XVFB_ROAD") && QGuiApplication::platformName() == "xcb";
}

inline void Xdotool(const QStringList& args)
{
    EXPECT_EQ(QProcess::execute("xdotool", args), 0) << args.join(' ').toStdString();
}

// The X server delivers input to a window only once it is mapped: a widget is shown for
// Qt before that.
inline bool OnScreen(const QWidget* widget)
{
    const QWindow* window = widget->window()->windowHandle();
    return widget->isVisible() && window && window->isExposed();
}

// Keys from the X server reach the window Qt holds as focused: true once the widget's
// window is that one; until then each call asks the X server to give it the keyboard,
// as a window manager would for the window a user turns to.
inline bool HoldsKeyboard(const QWidget* widget)
{
    if (!OnScreen(widget))
        return false;
    const QWindow* window = widget->window()->windowHandle();
    if (QGuiApplication::focusWindow() == window)
        return true;
    QProcess::execute("xdotool", {"windowfocus", QString::number(window->winId())});
    return false;
}

// Generous bounds on a display road's waits for states, for a busy machine.
inline constexpr int kStateLimitMs = 300000;

// Moves the pointer onto the widget (its centre, or `at` inside it) and clicks `clicks` times.
inline void ClickAt(const QWidget* widget, int clicks = 1, QPoint at = QPoint(-1, -1))
{
    const QPoint p = widget->mapToGlobal(at.x() < 0 ? widget->rect().center() : at);
    Xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "click", "--repeat",
             QString::number(clicks), "1"});
}

// Types `text` as key presses into whatever has the keyboard, after selecting all there.
inline void TypeOver(const QString& text)
{
    Xdotool({"key", "ctrl+a"});
    Xdotool({"type", "--delay", "40", text});
}

// A bound on a display road: a click the X server lost leaves a modal window waiting for
// ever, so past the bound the test fails and the window is rejected.
class Deadline {
public:
    Deadline() { started_.start(); }
    bool Passed(QDialog* dialog, const std::string& waitingFor) const
    {
        if (!started_.hasExpired(kStateLimitMs))
            return false;
        ADD_FAILURE() << "still waiting for " << waitingFor;
        dialog->reject();
        return true;
    }

private:
    QElapsedTimer started_;
};

} // namespace xinput
