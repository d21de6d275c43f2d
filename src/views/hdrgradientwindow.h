// The gradient picker: a modal window of 56 gradient presets as picture
// buttons. A click stores the preset's index and closes the window; closing it
// otherwise leaves no choice (-1).
#pragma once

#include "widgets/hdrdialogs.h"

#include <array>

class QPushButton;

class HDRGradientWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr int kPresets = 56;
    static constexpr int kPerRow = 8;

    explicit HDRGradientWindow(QWidget* parent = nullptr);

    // The theme icon name of preset `index` (0-based): "Gradient01".."Gradient56".
    static QString IconName(int index);
    void CloseControlled() { reject(); }

    // 0-55 after a preset was clicked, -1 while shown without a choice and before the first showing.
    int m_iChosenIndex = -1;
    std::array<QPushButton*, kPresets> m_pPresetButtons{};
    QPushButton* m_pCloseButton = nullptr;

public slots:
    void gradientButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};
