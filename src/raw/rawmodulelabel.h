// A picture of the RAW adjust dialog that shows an adjusted preview: the image
// view and each thumbnail of the exposure strip. The label owns the road of one
// calculation (request, source and result buffers, the worker thread, the
// finished result as a pixmap) and draws an animated busy indicator over its
// picture, with the engine's progress as a ring in the image view. Only one
// calculation runs at a time: the labels share the calculation slot of the one
// dialog that holds them; a label that asks while another runs stays pending
// and starts, with the settings current then, when the dialog refreshes after
// the other has finished.
#pragma once

#include "raw/rawmodulecalcthread.h"
#include "raw/rawmodulepanelhost.h"
#include "widgets/GUI_Buffers.h"
#include "widgets/GUI_Dialog.h"

class QPainter;
class QTimer;

class CRawModuleLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    // The host gives the input lock, the preview mode and the calculation slot all labels share.
    CRawModuleLabel(QWidget* parent, bool bThumbnail, RawModule::IPanelHost& host);
    ~CRawModuleLabel() override;

    // Back to idle with nothing shown; a running thread is left alone.
    void Init();
    bool NeedsCalc() const { return m_bNeedsCalc; }
    void SetNeedsCalc(bool bNeedsCalc);
    // Starts the calculation of one exposure of the current series with these
    // settings, or leaves the label as it is (another calculation runs, no
    // series or exposure, the buffers cannot grow, the dialog is locked).
    void StartCalc(unsigned int uiExposure, const SRawModuleData& data);
    void StartCalcThread(const SRawModuleCalcThreadParam& param);
    // Shows the last result, unless a calculation is pending or running.
    void ShowCalcImage();
    // Shows the last source at once.
    void ShowSourceImage();
    // Makes a valid RGB48 picture the pixmap; an invalid one changes nothing.
    void ShowImageBuffer(const SRawModuleImageParam& param);

    // The result buffer of this kind of label (shared by all labels of the kind).
    virtual Helper::CGrowingBuffer<unsigned short>* GetCalcBuffer() = 0;
    // Called after every new pixmap.
    virtual void SpecialUpdate(const SRawModuleImageParam& param) = 0;

    // Grows a buffer to n elements; false, logged and empty when it cannot.
    template <typename T>
    static bool GrowBuffer(Helper::CGrowingBuffer<T>& buffer, unsigned long long n);

    // Scratch ARGB32 picture of the pixmap conversion, shared by all labels.
    static Helper::CGrowingBuffer<unsigned int> g_uiBitmapBuffer;

    RawModule::IPanelHost& m_Host;
    const bool m_bThumbnail;
    bool m_bNeedsCalc = false;
    bool m_bCalculating = false;
    bool m_bShowProgress = false;
    int m_iProgressStep = 0;
    int m_iShownImage = 0; // 0 nothing, 1 the source, 2 the adjusted result
    SRawModuleImageParam m_SourceParam;
    SRawModuleImageParam m_CalcParam;
    QTimer* m_pStartTimer = nullptr;
    QTimer* m_pProgressTimer = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    // The busy indicator and the progress ring only; subclasses paint their picture first.
    void paintEvent(QPaintEvent* event) override;
    void DrawInnerProgress(QPainter& painter, int iRadius);
};
