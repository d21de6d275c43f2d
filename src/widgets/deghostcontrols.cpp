// Reading and writing the six de-ghosting widgets of one window.
#include "widgets/deghostcontrols.h"

#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

namespace Kit {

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

} // namespace Kit
