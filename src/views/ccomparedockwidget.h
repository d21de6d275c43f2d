// The compare dock: the document before and after processing in one picture,
// split by a divider the user drags, with a row of orientation and flip buttons
// above it and the luminance view's switch, mode button and threshold bar
// below. It starts hidden; the main window shows it through the compare-window
// action and asks it to render again whenever the images behind it change.
#pragma once

#include "views/ccomparelabel.h"

#include <QDockWidget>

class CLuminanceLabel;
class QButtonGroup;
class QPushButton;
class QVBoxLayout;

// The window-settings key of the compare-window action's state.
extern const char* const pcCOMPARE_WINDOW_CHECKED_ID;

class CCompareDockWidget : public QDockWidget {
    Q_OBJECT
public:
    CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags);

    void Reset();
    // Renders again while visible; whether it did.
    bool Refresh();
    // Docked: fixed at 312 x 312. Floating: at least that, resized to the content when `adjust`.
    void SetDefaultSizing(bool adjust);
    void SetImageSource(const SCompareImageSource& source) { m_pCompareLabel->SetImageSource(source); }
    // 0 while the luminance view is off, else the mode plus one.
    unsigned int EffectiveLuminanceMode() const;

    QString m_sTitle;
    bool m_bFlip = false;
    bool m_bLuminanceOn = false;
    bool m_bGrey = false;
    int m_iLuminanceMode = 0;
    CCompareLabel* m_pCompareLabel = nullptr;
    QPushButton* m_pOrientationButtons[4] = {};
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pLuminanceToggle = nullptr;
    QPushButton* m_pLuminanceModeButton = nullptr;
    CLuminanceLabel* m_pLuminanceBar = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;

signals:
    void SigClosed();

public slots:
    void OnUpdate();
    void OnOrientationChanged(int iOrientationId);
    void OnFlipSide(bool bChecked);
    void OnGreyEnable(bool bChecked);
    void OnLuminanceEnable(bool bChecked);
    void OnLuminanceMode();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Update();
    void BuildUpperRow(QVBoxLayout* content);
    void BuildLowerRow(QVBoxLayout* content);
    QPushButton* MakeButton(const char* tooltipKey, bool checkable);
    void SetOrientationIcons();
    void SetModeIcon();
};
