// The exposure strip of the RAW adjust dialog: beside the image view, one
// entry per exposure of the series that came from a file, each with a small
// thumbnail adjusted with the dialog's current settings and the master marked.
// A click selects the exposure the image view computes. Thumbnails are
// computed only while visible; a scroll move lets the missing ones start. A
// series of a single exposure hides the strip (its entry still selects).
#pragma once

#include "raw/rawmodulelabel.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QVarLengthArray>

class QLabel;
class QSignalMapper;
class QVBoxLayout;
class CRawModuleExposure;

// The thumbnail of one entry, 160 x 120 pixels.
class CRawModuleExposureLabel : public CRawModuleLabel {
    Q_OBJECT
public:
    CRawModuleExposureLabel(CRawModuleExposure* pExposure, RawModule::IPanelHost& host);

    void Init();
    // Drops the picture.
    void Exit();
    // With bCalc the thumbnail becomes pending; a pending one starts when visible,
    // another one repaints.
    void Update(bool bCalc, const SRawModuleData& data);
    // The selection frame inside the contents rectangle; nothing without a theme colour.
    void DrawSelectedFrame(QPainter& painter);

    Helper::CGrowingBuffer<unsigned short>* GetCalcBuffer() override { return &g_usImageBuffer; }
    void SpecialUpdate(const SRawModuleImageParam&) override {}

    // The result buffer shared by every thumbnail (one calculation runs at a time).
    static Helper::CGrowingBuffer<unsigned short> g_usImageBuffer;

    CRawModuleExposure* const m_pExposure;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One entry of the strip: the file name as title, the thumbnail, the master mark.
class CRawModuleExposure : public QGroupBox {
    Q_OBJECT
public:
    CRawModuleExposure(QWidget* parent, RawModule::IPanelHost& host);

    void Init();
    void Exit();
    void Update(bool bCalc, const SRawModuleData& data);
    // The title: the file name shortened in the middle to the width; the full name as tooltip.
    void UpdateTitle();
    void SetMaster(bool bMaster) { m_bMaster = bMaster; }
    void SetSourceIdx(unsigned int uiIdx) { m_uiSourceIdx = uiIdx; }
    void Select(bool bSelected);
    bool NeedsCalc() const { return m_pLabel->NeedsCalc(); }

    bool m_bSelected = false;
    bool m_bMaster = false;
    unsigned int m_uiSourceIdx = unsigned(-1);
    CRawModuleExposureLabel* m_pLabel = nullptr;
    QLabel* m_pMasterLabel = nullptr;

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    RawModule::IPanelHost& m_Host;
};

class CRawModuleExposureSeries : public QScrollArea {
    Q_OBJECT
public:
    // The host goes on to every thumbnail; their refresh requests leave through SigThumbnailUpdate.
    CRawModuleExposureSeries(QWidget* parent, RawModule::IPanelHost& host);
    ~CRawModuleExposureSeries() override;

    // Rebuilds the entries from the current series; the master is selected.
    void Init();
    // Deletes the entries (waiting for a thumbnail's running calculation).
    void Exit();
    // Hands the request to every entry while the strip is visible.
    void Update(bool bCalc, const SRawModuleData& data);
    // The series index of the selected entry's exposure; -1 when none.
    int GetSelectedExposureSourceIdx() const;
    int GetSelectedExposureIdx() const;
    void SelectExposure(int iIdx);
    void DeselectAll();
    int GetNumExposures() const { return int(m_vExposures.size()); }
    int GetNumNeedsCalc() const;
    CRawModuleExposure* Exposure(int iIdx) const { return m_vExposures.at(iIdx); }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    // A thumbnail's own refresh request (its calculation has finished).
    void SigThumbnailUpdate(quint32 uiUpdateFlags);

public slots:
    void OnExposureClicked(int iIdx);
    void OnSliderValueChanged(int iValue);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Scrolls the selected entry into view (or to the top without one).
    void AdjustScrollAera();

    RawModule::IPanelHost& m_Host;
    QVBoxLayout* m_pLayout = nullptr;
    QSignalMapper* m_pSignalMapper = nullptr;
    QVarLengthArray<CRawModuleExposure*, 256> m_vExposures;
};
