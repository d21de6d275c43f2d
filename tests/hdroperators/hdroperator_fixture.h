// Support for the HDR operator panel's tests: a scripted host (merged-buffer
// luminance per pass, preview mode, the image preparation window's values,
// recorded requests), a scripted prompter, a parent with the main window's two
// update slots that counts them, and small catalogues written as text.
#pragma once

#include "hdroperators/deghostarea.h"
#include "hdroperators/depthmaparea.h"
#include "hdroperators/dynamicarea.h"
#include "hdroperators/fusionarea.h"
#include "hdroperators/hdroperatordockwidget.h"
#include "hdroperators/hdroperatorhost.h"
#include "hdroperators/operatorarea.h"
#include "hdroperators/operatorkeys.h"
#include "hdroperators/operatorlist.h"
#include "hdroperators/presetarea.h"
#include "hdroperators/smoothingarea.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

namespace optest {

// The main window's two slots, counted.
class CountingParent : public QWidget {
    Q_OBJECT
public:
    // Counts ordinary update requests. Tests compare exact numbers, so a signal emitted twice
    // shows up as clearly as one that is missing.
    int updates = 0;
    int forced = 0;
public slots:
    void operatorUpdated() { ++updates; }
    void operatorUpdatedForced()
    {
        ++forced;
        // The hook runs after the counter has risen, so a callback already sees the new count. An
        // empty function object is skipped, because calling one would throw.
        if (onForced)
            onForced();
    }

public:
    std::function<void()> onForced;
};

// Plays both roles the panel asks of its surroundings: the host that supplies images and values,
// and the prompter that answers questions. Requests are logged as short words in call order, so a
// test can compare the whole sequence at once.
class ScriptedHost : public HDROperators::IHost, public HDROperators::IPrompter {
public:
    ScriptedHost()
    {
        // Registration is global, so a second instance would replace the first. The tests that
        // need a host declare it before their panels, and reverse destruction then keeps it
        // registered until those panels are gone.
        HDROperators::SetHost(this);
        HDROperators::SetPrompter(this);
    }
    ~ScriptedHost() override
    {
        // Clears both global pointers so that the next test does not reach a destroyed object.
        HDROperators::SetHost(nullptr);
        HDROperators::SetPrompter(nullptr);
    }
    void DeGhostFull(bool) override { requests << "full"; }
    void DeGhostErase(bool) override { requests << "erase"; }
    void DeGhostHDROnly() override { requests << "hdronly"; }
    void SaveDepthMap() override { requests << "depthmap"; }
    // A 1 x 1 buffer whose grey level is the next scripted luminance.
    const unsigned short* ActualHDRBuffer(int* width, int* height) override
    {
        // Counted before the empty check, so a pass that gets no buffer is still a counted pass.
        ++bufferReads;
        // An empty script stands for having no document: the result is null and width and height
        // stay untouched.
        if (luminances.empty())
            return nullptr;
        // The last luminance is never removed and repeats for all later reads. With {0.1, 0.5,
        // 0.505} the first two reads pop 0.1 and 0.5, and the third and all following reads return
        // 0.505.
        const float l = luminances.size() > 1 ? Pop(luminances) : luminances.front();
        // Scales 0..1 to the 16-bit range, where adding 0.5 turns truncation into rounding: 0.25
        // gives 16383.75, then 16384.25, stored as 16384. Scripted values must stay within 0..1 or
        // the cast leaves the range.
        const unsigned short v = static_cast<unsigned short>(l * 65535.0f + 0.5f);
        pixel[0] = pixel[1] = pixel[2] = v;
        *width = 1;
        *height = 1;
        return pixel;
    }
    bool PreviewMode() const override { return preview; }
    bool PreviewButtonVisible() const override { return previewButton; }
    void TogglePreviewMode() override
    {
        ++toggles;
        preview = !preview;
    }
    bool DynamicRange(float& ratio) const override
    {
        // Without an exposure series the call reports false and leaves the caller's ratio as it
        // was.
        if (!series)
            return false;
        ratio = range;
        return true;
    }
    bool RawDeGhostValues(HDROperators::SDeGhostValues& v) const override
    {
        v = raw;
        return true;
    }
    void SetRawDeGhostValuesFromOperator() override
    {
        ++copiesToRaw;
        // Pulls the values from the panel through its global pointer, which is how a change in the
        // panel ends up in raw, where the tests inspect it.
        if (g_pHDROperatorDockWidget)
            g_pHDROperatorDockWidget->GetDeGhostValues(raw);
    }
    bool SafetyPrompts() const override { return true; }
    void Statistic(const QString& name) override { counters << name; }
    bool AskYesNo(QWidget*, const QString& title, const QString&) override
    {
        // Logs the title and drops the message text. An unscripted question counts as "no", so a
        // forgotten answer cannot confirm anything.
        questions << title;
        return answers.empty() ? false : Pop(answers);
    }
    template <class T> static typename T::value_type Pop(T& q)
    {
        // The value is copied before pop_front, which would leave a reference to the front
        // dangling. The queue must not be empty; both callers check that first.
        auto v = q.front();
        q.pop_front();
        return v;
    }

    std::deque<float> luminances;
    std::deque<bool> answers;
    QStringList requests, counters, questions;
    HDROperators::SDeGhostValues raw;
    bool preview = true;
    bool previewButton = false;
    bool series = true;
    float range = 1.0f;
    int toggles = 0;
    int bufferReads = 0;
    int copiesToRaw = 0;
    unsigned short pixel[3] = {};
};

// Captures standard output while it lives.
class CaptureStdout {
public:
    // Swaps the stream buffer of std::cout and keeps the previous one. This relies on buffer_
    // being declared before old_: members are initialised in declaration order, so buffer_ exists
    // when its rdbuf is taken.
    CaptureStdout() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
    // Restores the old buffer before buffer_ is destroyed, otherwise std::cout would keep writing
    // into freed memory.
    ~CaptureStdout() { std::cout.rdbuf(old_); }
    std::string Text() const { return buffer_.str(); }

private:
    std::stringstream buffer_;
    std::streambuf* old_;
};

// A catalogue with the shipped DTD's structure around the given operators.
inline QByteArray Catalogue(const QString& operators)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n%1</operators>\n")
        .arg(operators)
        .toUtf8();
}

inline QString Parameter(int visible, int order, const char* name = "P", const char* def = "0.5")
{
    return QStringLiteral("<parameter visible=\"%1\" order=\"%2\" type=\"slider\" style=\" \" tooltip=\"t\" "
                          "name=\"%3\" low=\"l\" high=\"h\" unit=\"%%\" min=\"0\" max=\"100\" default=\"%4\" "
                          "grating=\"0.0\"/>\n")
        .arg(visible)
        .arg(order)
        .arg(QLatin1String(name), QLatin1String(def));
}

// The arguments come as name, kernel, visible, version, but the markers are filled as visible,
// version, name, kernel. All five texts go into one arg call, so percent signs inside the
// parameters are not taken for markers.
inline QString Operator(const char* name, const char* kernel, const char* visible, const char* version,
                        const QString& parameters)
{
    return QStringLiteral("<operator visible=\"%1\" version=\"%2\" name=\"%3\" kernel=\"%4\">\n%5</operator>\n")
        .arg(QLatin1String(visible), QLatin1String(version), QLatin1String(name), QLatin1String(kernel), parameters);
}

// A panel built as the main window builds it, under a counting parent.
struct Panel {
    // The parent is declared before dock and so exists when its pointer is handed to the panel. An
    // empty catalogue selects the shipped one. The struct itself never deletes dock; it is a plain
    // pointer to a widget created under the parent.
    explicit Panel(const QByteArray& catalogue = QByteArray())
        : parent(std::make_unique<CountingParent>()),
          dock(new HDROperatorDockWidget("HDR Algorithmen", parent.get(), Qt::WindowFlags(), catalogue))
    {
    }
    HDROperatorDockWidget* operator->() const { return dock; }
    std::unique_ptr<CountingParent> parent;
    HDROperatorDockWidget* dock;
};

} // namespace optest
