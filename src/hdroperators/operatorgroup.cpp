// The group frame of the HDR operator panel and the builders its groups share.
#include "hdroperators/operatorgroup.h"

#include "pipeline/operatorcatalogue.h"
#include "widgets/hdrslider.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

// Sets up what the derived groups build on: the vertical layout exists once this constructor
// returns, so a derived constructor can add controls through Layout() straight away. The builders
// take untranslated tip keys and send them through Tip(), which translates the key first and then
// makes the tool tip from the result.
HDROperatorGroup::HDROperatorGroup(const QString& title, const char* toolTipKey, QWidget* parent)
    : QGroupBox(title, parent)
{
    if (toolTipKey)
        setToolTip(Tip(toolTipKey));
    // Passing this installs the layout on the group, which then owns it, so no pointer is kept.
    new QVBoxLayout(this);
}

QString HDROperatorGroup::Tr(const char* text) { return QCoreApplication::translate("HDROperatorDockWidget", text); }

QString HDROperatorGroup::Tip(const char* key) { return OperatorCatalogue::ToolTip(Tr(key)); }

// The unchecked cast holds only as long as the layout set in the constructor stays in place.
QVBoxLayout* HDROperatorGroup::Layout() const { return static_cast<QVBoxLayout*>(layout()); }

HDRSlider* HDROperatorGroup::MakeSlider(QWidget* parent, const QString& name, const QString& left,
                                        const QString& right, int min, int max, int step, const char* gradient,
                                        const char* tipKey)
{
    auto* s = new HDRSlider(parent, name, left, right, QStringLiteral("%"), min, max, step, 1, false,
                            QString::fromLatin1(gradient), false);
    // The centre must be set before the next call, which moves the slider to it.
    s->SetCenterValueF(0.5f);
    s->SetToCenterValue();
    s->setToolTip(Tip(tipKey));
    return s;
}

QPushButton* HDROperatorGroup::MakeButton(QWidget* parent, const QString& text, const char* tipKey, int width,
                                          int height)
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(Tip(tipKey));
    if (width > 0)
        b->setFixedSize(width, height);
    else
        b->setFixedHeight(height);
    return b;
}
