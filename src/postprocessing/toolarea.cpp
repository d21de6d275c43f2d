// The tool-area frame and the builders the areas share.
#include "postprocessing/toolarea.h"

#include "pipeline/operatorcatalogue.h"
#include "widgets/hdrslider.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the titled group box that tool areas derive from, and makes icon buttons and percent
// sliders for them. The constructor installs the vertical layout that Layout() later hands back.
// It passes its tool tip through OperatorCatalogue::ToolTip, so callers give it plain Tr() text
// and not the result of Tip().
HDRToolArea::HDRToolArea(const QString& title, const QString& toolTip, QWidget* parent) : QGroupBox(title, parent)
{
    setMaximumWidth(285);
    if (!toolTip.isNull())
        setToolTip(OperatorCatalogue::ToolTip(toolTip));
    new QVBoxLayout(this);
}

QString HDRToolArea::Tr(const char* text) { return QCoreApplication::translate("HDRPostProcessingDockWidget", text); }

QString HDRToolArea::Tip(const char* key) { return OperatorCatalogue::ToolTip(Tr(key)); }

// The unchecked cast holds only as long as the constructor's QVBoxLayout stays the area's layout.
QVBoxLayout* HDRToolArea::Layout() const { return static_cast<QVBoxLayout*>(layout()); }

QPushButton* HDRToolArea::AddIconButton(QWidget* parent, QHBoxLayout* row, const QString& toolTip, const char* icon,
                                        int width, int height)
{
    auto* button = new QPushButton(parent);
    button->setToolTip(toolTip);
    if (icon)
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setFixedSize(width, height);
    row->addWidget(button);
    return button;
}

// Wraps the tool tip itself, unlike AddIconButton, which sets it as given. The group needs a
// layout beforehand.
HDRSlider* HDRToolArea::AddPercentSlider(QGroupBox* group, const QString& name, const QString& left,
                                         const QString& right, const QString& gradient, const QString& toolTip,
                                         float centre)
{
    auto* slider = new HDRSlider(group, name, left, right, QStringLiteral("%"), 0, 100, 10, 1, false, gradient, false);
    slider->setToolTip(OperatorCatalogue::ToolTip(toolTip));
    group->layout()->addWidget(slider);
    // The centre has to be set first, because the slider is then moved to it.
    slider->SetCenterValueF(centre);
    slider->SetToCenterValue();
    // Typed values settle for 400 ms before they count: every one recomputes the image.
    slider->InnerSlider()->m_dInputDelay = 400.0;
    return slider;
}
