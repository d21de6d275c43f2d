// The six de-ghosting settings that the HDR operator panel and the
// image-preparation dialog both hold under the same member names, as values and
// as the widgets of one window, so either side can copy them to the other.
#pragma once

class HDRSlider;
class QCheckBox;
class QComboBox;
class QGroupBox;

namespace Kit {

struct SDeGhostValues {
    bool group = false;
    bool local = true;
    int method = 2;
    float blend = 0.5f;
    float sharpness = 0.5f;
    bool panorama = false;
};

struct SDeGhostWidgets {
    QGroupBox* group = nullptr;
    QCheckBox* local = nullptr;
    QComboBox* method = nullptr;
    HDRSlider* blend = nullptr;
    HDRSlider* sharpness = nullptr;
    QCheckBox* panorama = nullptr;

    void Read(SDeGhostValues& values) const;
    // Sets all six; the five inner controls report nothing meanwhile, and setting
    // the group's check state emits no click.
    void Write(const SDeGhostValues& values) const;
};

} // namespace Kit
