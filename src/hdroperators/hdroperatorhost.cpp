// The registered host and prompter of the HDR operator panel.
#include "hdroperators/hdroperatorhost.h"

#include "widgets/hdrdialogs.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include <QCoreApplication>

namespace HDROperators {

namespace {
IHost* g_host = nullptr;
IPrompter* g_prompter = nullptr;
} // namespace

void SDeGhostWidgets::Read(SDeGhostValues& v) const
{
    v.group = group->isChecked();
    v.local = local->isChecked();
    v.method = method->currentIndex();
    v.blend = blend->GetValueF();
    v.sharpness = sharpness->GetValueF();
    v.panorama = panorama->isChecked();
}

void SDeGhostWidgets::Write(const SDeGhostValues& v) const
{
    QWidget* inner[] = {local, method, blend, sharpness, panorama};
    bool was[5];
    for (int i = 0; i < 5; ++i)
        was[i] = inner[i]->blockSignals(true);
    group->setChecked(v.group);
    local->setChecked(v.local);
    method->setCurrentIndex(v.method);
    blend->SetValueF(v.blend);
    sharpness->SetValueF(v.sharpness);
    panorama->setChecked(v.panorama);
    for (int i = 0; i < 5; ++i)
        inner[i]->blockSignals(was[i]);
}

IHost* Host() { return g_host; }
void SetHost(IHost* host) { g_host = host; }
void SetPrompter(IPrompter* prompter) { g_prompter = prompter; }

bool AskYesNo(QWidget* parent, const QString& title, const QString& text)
{
    if (g_prompter)
        return g_prompter->AskYesNo(parent, title, text);
    const char* context = "HDROperatorDockWidget";
    HDRMessageBox box(parent, QMessageBox::Question, title, text, QCoreApplication::translate(context, "Ja"),
                      QCoreApplication::translate(context, "Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return box.YesClicked();
}

} // namespace HDROperators
