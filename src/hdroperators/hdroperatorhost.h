// What the HDR operator panel needs of windows built above it: the main
// window's merge requests, the merged buffer, the preview mode, the image
// preparation window's de-ghosting controls, questions to the user and the
// usage counters, and the questions it asks. The main window registers an implementation when it is built;
// until then the defaults below answer (nothing to merge, no window, "Nein").
#pragma once

#include "widgets/deghostcontrols.h"

#include <QString>

class QWidget;

namespace HDROperators {

// The six de-ghosting values both windows hold, and one window's widgets.
using SDeGhostValues = Kit::SDeGhostValues;
using SDeGhostWidgets = Kit::SDeGhostWidgets;

class IHost {
public:
    virtual ~IHost() = default;
    // The main window's merge requests; each does nothing without a series.
    virtual void DeGhostFull(bool update) = 0;
    virtual void DeGhostErase(bool update) = 0;
    virtual void DeGhostHDROnly() = 0;
    virtual void SaveDepthMap() = 0;
    // The merged 16-bit RGB buffer at the size the preview mode gives, or null.
    virtual const unsigned short* ActualHDRBuffer(int* width, int* height) = 0;
    // Whether preview mode is on, whether the preview's preview-mode button is
    // visible, and a toggle of that button.
    virtual bool PreviewMode() const = 0;
    virtual bool PreviewButtonVisible() const = 0;
    virtual void TogglePreviewMode() = 0;
    // The series' dynamic-range ratio; false while no series exists.
    virtual bool DynamicRange(float& ratio) const = 0;
    // The image preparation window's de-ghosting controls; false without the window.
    virtual bool RawDeGhostValues(SDeGhostValues& values) const = 0;
    // Copies the panel's values into that window.
    virtual void SetRawDeGhostValuesFromOperator() = 0;
    // The options dialog's "Sicherheitsabfragen immer anzeigen".
    virtual bool SafetyPrompts() const = 0;
    // Adds one to a usage counter while statistics are kept.
    virtual void Statistic(const QString& name) = 0;
};

IHost* Host();
void SetHost(IHost* host);

// The panel's questions: a modal box with the buttons "Ja" and "Nein".
class IPrompter {
public:
    virtual ~IPrompter() = default;
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
};
// Asks the registered prompter (tests script one), else shows the box; true for "Ja".
bool AskYesNo(QWidget* parent, const QString& title, const QString& text);
void SetPrompter(IPrompter* prompter);

} // namespace HDROperators
