// The super-resolution compare window: a modal window that shows a zoomed picture
// and its source at the same place, split at a line or side by side, with a row
// of display controls above, captions naming the sides, and "Speichern" and
// "Verwerfen" below. Show() reports which ended it; saving is the caller's business.
#pragma once

#include "engine/views/MP_panoramaview.h"
#include "tools/srcompare/srcomparestate.h"
#include "widgets/GUI_Dialog.h"

#include <QSize>
#include <QWidget>

#include <functional>

class CSRCompareWindow;
class CSuRe_Image;
class QButtonGroup;
class QLabel;
class QPushButton;

// The display-mode buttons, the quality switch and the radar switch; the
// display the picture and the captions read.
class CSuRe_TopControls : public QWidget, public ISRCompareDisplay {
    Q_OBJECT
public:
    enum EDisplayMode { eSPLIT_ZOOMED_LEFT = 0, eSPLIT_SOURCE_LEFT = 1, eSIDE_ZOOMED_LEFT = 2, eSIDE_SOURCE_LEFT = 3 };

    explicit CSuRe_TopControls(QWidget* parent);
    // Whether the picture needs a radar, which enables the radar switch; none: disabled.
    void SetRadarNeeded(std::function<bool()> radarNeeded) { m_RadarNeeded = std::move(radarNeeded); }

    // 1 for the side-by-side modes 2 and 3, else 0.
    static int GetDisplayModeType(EDisplayMode m);
    int GetDisplayModeType() const { return GetDisplayModeType(m_eDisplayMode); }
    // Mode 0, quality 0, radar on: how every showing starts.
    void Init() { Reset(); }
    void Reset();
    // Brings the buttons in line with the state (the flags are not used).
    void Update(quint32 uiUpdateFlags);

    int DisplayMode() const override { return m_eDisplayMode; }
    int QualityMode() const override { return m_iQualityMode; }
    bool IsRadarEnabled() const override { return m_bRadarEnabled; }

    QPushButton* m_pDisplayModeButtons[4] = {};
    QPushButton* m_pQualityButton = nullptr;
    QPushButton* m_pRadarButton = nullptr;

signals:
    void SigUpdate(quint32);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int iDisplayMode);
    void OnQualityModeChanged(bool bState);
    void OnRadarEnabled(bool bState);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::function<bool()> m_RadarNeeded;
    EDisplayMode m_eDisplayMode = eSPLIT_ZOOMED_LEFT;
    int m_iQualityMode = 0;
    bool m_bRadarEnabled = true;
    QButtonGroup* m_pDisplayModeGroup = nullptr;
};

// The captions above the two sides.
class CSuRe_InfoAera : public QWidget {
    Q_OBJECT
public:
    // Without a display both captions read "___EMPTY___".
    CSuRe_InfoAera(QWidget* parent, const ISRCompareDisplay* display);
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent* e) override;

private:
    const ISRCompareDisplay* m_pDisplay;
};

// "Verwerfen" and "Speichern" at the right.
class CSuRe_PageControls : public QWidget {
    Q_OBJECT
public:
    explicit CSuRe_PageControls(CSRCompareWindow* window);
    // The two buttons' style sheets before the theme codes are replaced.
    static const char* const kDISCARD_SHEET;
    static const char* const kSAVE_SHEET;
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

class CSRCompareWindow : public GUI::CDialog {
    Q_OBJECT
public:
    using enum SRCompare::EUpdate;
    explicit CSRCompareWindow(QWidget* parent);

    // The fixed window size for a screen of that size: 85 % of each side, truncated.
    static QSize WindowSize(const QSize& screen);
    // Runs the window modally on the record's two pictures: eACCEPTED for
    // "Speichern", eREJECTED for "Verwerfen" or the close box, eCONTROLLED_CLOSED
    // when the program closed it.
    int Show(const MP_SRCOMPARE_DATA& data);
    void Update(quint32 uiUpdateFlags); // SRCompare::EUpdate flags

    CSuRe_TopControls* TopControls() const { return m_pTopControls; }
    CSuRe_InfoAera* InfoArea() const { return m_pInfoArea; }
    CSuRe_PageControls* PageControls() const { return m_pPageControls; }
    CSuRe_Image* Image() const { return m_pImage; }

public slots:
    void OnDiscard();
    void OnSave();
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QSize m_FixedSize{-1, -1};
    CSuRe_TopControls* m_pTopControls = nullptr;
    CSuRe_InfoAera* m_pInfoArea = nullptr;
    CSuRe_PageControls* m_pPageControls = nullptr;
    CSuRe_Image* m_pImage = nullptr;
};
