// The column of adjustment controls of the RAW adjust dialog: one collapsible
// group per available value group, built from the three description tables, plus
// the preview grid controls (distortion group), the white-balance colour row and
// a group default button in every group. The panel holds no adjustment values:
// a finished change of a control is written into the dialog's current record at
// once, and Update sets every control from that record without signals. It owns
// only view state: the selected group, the open groups, the modified marks, the
// pipette and the grid settings.
//
// Files: rawmodulecontrols.cpp (refresh, the record and the slots),
// rawmodulecontrols_build.cpp (construction).
#pragma once

#include "raw/rawmodulecontrol.h"
#include "raw/rawmodulepanelhost.h"

#include <QScrollArea>
#include <QVarLengthArray>

class QPushButton;
class QVBoxLayout;

class CRawModuleControls : public QScrollArea {
    Q_OBJECT
public:
    // The panel reads and writes the host's current record.
    CRawModuleControls(QWidget* parent, RawModule::IPanelHost& host);

    // Resets the view state; every group closes.
    void Init();
    // Sets every control from the dialog's current record (only while visible and asked).
    void Update(bool bUpdate);
    // The current record's values become the reset positions of sliders and spin boxes.
    void SetResetValues();
    void SetOpenModifiedGroups(bool bOpen) { m_bOpenModifiedGroups = bOpen; }
    bool IsGroupModified(int iGroup) const;
    // Whether the grid is to be drawn: on, and the distortion group in view.
    bool IsGridEnabled() const;
    int GetGroupIdx(int iGroup) const;
    // Write one value into the dialog's current record; true when it changed.
    bool SetValue(SRawModuleData::EValueFloat id, float value);
    bool SetValue(SRawModuleData::EValueBool id, bool value);

    void EnableControls();
    void EnableGroup();
    void MarkModifiedGroups();
    void OpenModifiedGroups();
    void EnableGroupDefaultButtons();

    // Read by the dialog and the image view, and by tests.
    SRawModuleData m_DefaultData;
    float GridSize() const { return m_fGridSize; }
    float GridOpacity() const { return m_fGridOpacity; }
    const QVarLengthArray<CRawModuleSlider*, 256>& Sliders() const { return m_vSliders; }
    const QVarLengthArray<CRawModuleSpinBox*, 256>& SpinBoxes() const { return m_vSpinBoxes; }
    const QVarLengthArray<CRawModuleCheckBox*, 256>& CheckBoxes() const { return m_vCheckBoxes; }
    const QVarLengthArray<CRawModuleGroup*, 256>& Groups() const { return m_vGroups; }
    const QVarLengthArray<QPushButton*, 256>& GroupDefaultButtons() const { return m_vGroupDefaultButtons; }
    const QVarLengthArray<QWidget*, 256>& GroupSpacers() const { return m_vGroupSpacers; }
    QPushButton* PipetteButton() const { return m_pPipetteButton; }
    QPushButton* ResetColorButton() const { return m_pResetColorButton; }
    QPushButton* GridButton() const { return m_pGridButton; }
    GUI::CSlider* GridSizeSlider() const { return m_pGridSizeSlider; }
    GUI::CSlider* GridOpacitySlider() const { return m_pGridOpacitySlider; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigPipette(bool bState);

public slots:
    void OnControlUpdated();
    void OnPipette(bool bState);
    void OnSetColor(QColor Color);
    void OnResetColor();
    void OnGroupSelected(int iSelectedGroup);
    void OnGridEnable(bool bState);
    void OnGridSize();
    void OnGridOpacity();
    void OnCollapseGroup();
    void OnGroupDefaults(int iGroup);

private:
    void SetUpDefaultData();
    void CreateGroups(QVBoxLayout* layout);
    void CreateCustomControls();
    void CreateSlider();
    void CreateCheckBoxes();
    void CreateColorPicker();
    void CreateGroupDefaultButtons();
    // The group of that id, or null.
    CRawModuleGroup* Group(int iGroup) const;
    // An empty widget of height AdjustHeight(h) into the group, shown with it.
    void AddSpace(CRawModuleGroup* group, int h);
    // Takes one control's value into the record; true when the record changed.
    bool TakeOver(const QObject* control);

    RawModule::IPanelHost& m_Host;
    bool m_bOpenModifiedGroups = false;
    bool m_bUpdateGroupVisibility = true;
    int m_iSelectedGroup = -1;
    QPushButton* m_pPipetteButton = nullptr;
    QPushButton* m_pResetColorButton = nullptr;
    QVarLengthArray<CRawModuleSlider*, 256> m_vSliders;
    QVarLengthArray<CRawModuleSpinBox*, 256> m_vSpinBoxes;
    QVarLengthArray<CRawModuleCheckBox*, 256> m_vCheckBoxes;
    QVarLengthArray<CRawModuleGroup*, 256> m_vGroups;
    QVarLengthArray<QPushButton*, 256> m_vGroupDefaultButtons;
    QVarLengthArray<QWidget*, 256> m_vGroupSpacers;
    bool m_bGridEnabled = false;
    float m_fGridSize = 0.5f;
    float m_fGridOpacity = 0.5f;
    // Whether the grid was in the picture at the last repaint this panel asked for.
    bool m_bGridDrawn = false;
    QPushButton* m_pGridButton = nullptr;
    GUI::CSlider* m_pGridSizeSlider = nullptr;
    GUI::CSlider* m_pGridOpacitySlider = nullptr;
};
