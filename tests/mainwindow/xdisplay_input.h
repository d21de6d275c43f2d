// Input from the X server itself (xdotool), aimed at where a widget is on the screen:
// for the window tests that the xvfb_*_road tests run on an Xvfb display of their own.
// Elsewhere (the offscreen suites) those tests skip themselves.
#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QWidget>
#include <gtest/gtest.h>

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

} // namespace xinput
