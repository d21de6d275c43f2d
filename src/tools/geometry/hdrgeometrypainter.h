// The geometry-mask editor: a modal dialog in which the up to 32 selective-area
// shapes of one operator's position picker are drawn, moved, resized and tuned.
// It keeps no copy of the shapes: every finished edit goes straight back into
// the picker, which then asks the operator chain to recompute.
#pragma once

#include "tools/geometry/geometrylabel.h"
#include "tools/common/tooldialog.h"
#include "widgets/GUI_Dialog.h"

#include <QPointer>
#include <QSize>

#include <functional>

class CShortcutHelper;
class HDRPositionPicker;
class HDRSlider;
class QButtonGroup;
class QEnterEvent;
class QLabel;
class QMenu;
class QPushButton;
class QShortcut;
class QTimer;
class QVBoxLayout;

namespace GUI {
class CContextMenuPushButton;
}

class CGeometryPainter : public CToolDialog, public IGeometryDisplay {
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.8f;
    static constexpr float fSLIDER_SPACER_SCALE = 0.026f;

    explicit CGeometryPainter(QWidget* parent);

    // The fixed dialog size for a screen of that size: 80 % of each side, truncated.
    static QSize DialogSize(const QSize& screen);

    // Edits the picker's shapes modally; false for a null picker or a close by the program.
    bool Show(HDRPositionPicker* picker, const QString& caption);
    // Renders again while visible; false (and nothing done) while hidden.
    bool Refresh();
    void CreateShortcuts(CShortcutHelper* helper);
    bool ShortcutsCreated() const { return m_bShortcutsCreated; }

    bool ShowGeometries() const override { return m_bShowGeometries; }
    int DisplayGeometriesMode() const override { return m_iDisplayGeometriesMode; }
    float DisplayGeometriesIntensity() const override { return m_fDisplayGeometriesIntensity; }

    // Builds the intensity menu for the current intensity, as the right click shows it.
    QMenu* CreateIntensityMenu();

    // Widgets, public for the main window's tests and the screenshot road.
    CGeometryLabel* m_pGeometryLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    HDRSlider* m_pExponentSlider = nullptr;
    HDRSlider* m_pSharpnessSlider = nullptr;
    HDRSlider* m_pIntensitySlider = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;
    QPushButton* m_pAddPosButton = nullptr;
    QPushButton* m_pAddNegButton = nullptr;
    QPushButton* m_pInvertSelectedButton = nullptr;
    QPushButton* m_pDuplicateSelectedButton = nullptr;
    QPushButton* m_pDeleteSelectedButton = nullptr;
    QPushButton* m_pInvertAllButton = nullptr;
    GUI::CContextMenuPushButton* m_apDisplayButtons[3] = {};
    QPushButton* m_apSelectButtons[2] = {}; // next, previous
    QShortcut* m_pDeleteShortcut = nullptr;
    QShortcut* m_apSelectShortcuts[2] = {}; // previous, next
    QShortcut* m_apDisplayShortcuts[3] = {};
    QShortcut* m_apMoveShortcuts[kMOVE_SHORTCUTS] = {};
    QButtonGroup* m_pDisplayButtonGroup = nullptr;
    QTimer* m_pTimer = nullptr;

public slots:
    void OnUpdate();
    void OnSliderControlUpdated();
    void OnSliderControlFinished();
    void OnReset();
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int iMode);
    void OnMoveGeometry(int iIdx);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnFinish();
    void OnDisplayGeometriesChanged(int iButtonId);
    void OnContextmenu(int iId, const QPoint& rPos);
    void OnTimer();
    void OnUpdateGeometry();
    void OnSelectionChanged();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void CreateTitle(QVBoxLayout* top);
    void CreateUpperControls(QVBoxLayout* top);
    void CreateImage(QVBoxLayout* top);
    void CreateLowerControls(QVBoxLayout* top);
    void CreateTimer();
    void StartTimer();
    void StopTimer();
    void EnableShortcuts(bool enable);
    void ResetsDialogControls();
    void SyncSliderControls(bool toSliders);
    void AddGeometry(bool positive);
    // With a picker: the canvas edit, then the write-back; without one nothing.
    void EditAndWriteBack(const std::function<void()>& edit);
    void GeometryContextMenu(const QPoint& globalPos);
    void Update();
    QList<QShortcut*> Shortcuts() const;

    double m_dLastTickTime = 0.0;
    bool m_bShortcutsCreated = false;
    bool m_bShowGeometries = false;
    float m_fDisplayGeometriesIntensity = 0.5f;
    int m_iDisplayGeometriesMode = 0;
    // Not owned: a picker deleted with its operator must not be written to later.
    QPointer<HDRPositionPicker> m_pPositionPicker;
};
