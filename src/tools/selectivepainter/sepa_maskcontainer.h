// The selective painter's masks: one 16-bit mask per slot (12 standard, 4
// composite, 16 texture) with the slot's parameter record, plus the clipboard,
// undo and pick-overlay masks, all at the container's common size. A mask and
// its record are found from a slot description; a request for a slot that does
// not exist gets an emptied fallback, never null. Masks are saved as raw
// data-buffer files beside the painter's settings. The container also keeps the
// selected mask, its coloured view and the pick overlay's, a one-level undo copy
// and a clipboard, and edits the selected mask as a whole.
#pragma once

#include "tools/selectivepainter/sepa_buffercontainer.h"
#include "tools/selectivepainter/sepa_dialogstate.h"
#include "tools/selectivepainter/sepa_maskdescription.h"
#include "tools/selectivepainter/sepa_records.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSettings>
#include <QString>

class CSePa_MaskContainer : public QObject, public CSePa_BufferContainer<TSePa_MaskBuffer> {
    Q_OBJECT

public:
    static constexpr unsigned int uiSTANDARD = 12;
    static constexpr unsigned int uiCOMPOSITE = 4;
    static constexpr unsigned int uiTEXTURE = 16;
    static const QString ID_RESOLUTION;
    static const QString ID_STANDARD_MASK;
    static const QString ID_COMPOSITE_MASK;
    static const QString ID_TEXTURE_MASK;

    bool bInitialised = false;
    bool bSelectedMaskImageValid = false;
    bool bOverlayImageValid = false;
    CSePa_MaskDescription descSelected;
    CSePa_MaskDescription descClipboard;
    CSePa_MaskDescription descUndo;
    QImage imgSelectedMask;
    QImage imgOverlay;
    QImage imgEmpty;
    Helper::CARGB32Buffer bufSelectedMaskARGB;
    Helper::CARGB32Buffer bufOverlayARGB;
    Helper::CARGB32Buffer bufPartialARGB;
    TSePa_MaskBuffer* pClipboardMask = nullptr;
    TSePa_MaskBuffer* pUndoMask = nullptr;
    TSePa_MaskBuffer* pOverlayMask = nullptr;
    TSePa_MaskBuffer* apStandardMask[uiSTANDARD] = {};
    TSePa_MaskBuffer* apCompositeMask[uiCOMPOSITE] = {};
    TSePa_MaskBuffer* apTextureMask[uiTEXTURE] = {};
    TSePa_MaskBuffer* pFallbackMask = nullptr;
    SSePa_MaskParam* apStandardParam[uiSTANDARD] = {};
    SSePa_MaskParam* apCompositeParam[uiCOMPOSITE] = {};
    SSePa_MaskParam* apTextureParam[uiTEXTURE] = {};
    SSePa_MaskParam* pFallbackParam = nullptr;

    // The overlay colour comes from the dialog's state, which also recomputes
    // the result when another mask is selected; without a state, white and nothing.
    explicit CSePa_MaskContainer(ISePa_DialogState* state);
    ~CSePa_MaskContainer() override;

    // Throws unless the masks exist at a positive size; sizes the display buffers.
    void tInit();
    // Frees the display buffers and empties both views.
    void Exit();
    void Reset();
    // Creates the auxiliary and every enabled mask at `size` unless all already exist at it.
    void tCreateMasks(const Helper::CSize& size);
    void DestroyMasks();

    TSePa_MaskBuffer* AccessMask(const CSePa_MaskDescription& desc);
    const TSePa_MaskBuffer* AccessMask(const CSePa_MaskDescription& desc) const;
    TSePa_MaskBuffer* AccessSelectedMask() { return AccessMask(descSelected); }
    const TSePa_MaskBuffer* AccessSelectedMask() const { return AccessMask(descSelected); }
    TSePa_MaskBuffer* AccessOverlayMask() { return pOverlayMask; }
    const TSePa_MaskBuffer* AccessOverlayMask() const { return pOverlayMask; }
    SSePa_MaskParam* GetParam(const CSePa_MaskDescription& desc);
    const SSePa_MaskParam* GetParam(const CSePa_MaskDescription& desc) const;
    SSePa_MaskParam* GetSelectedMaskParam() { return GetParam(descSelected); }
    const SSePa_MaskParam* GetSelectedMaskParam() const { return GetParam(descSelected); }
    // Assigns the whole record, kind and slot included; only while initialised.
    void SetParam(const CSePa_MaskDescription& desc, const SSePa_MaskParam& param);
    void SetSelectedMaskParam(const SSePa_MaskParam& param) { SetParam(descSelected, param); }
    static QString FilePath(const QString& folder, const QString& prefix, unsigned int index);

    void tSave(QSettings& settings, const QString& folder);
    // Reads the size, the records and the occupied masks' files. A stored size
    // larger than `document` or too large for a buffer is refused; a mask whose
    // file cannot be read is logged and left empty and unoccupied.
    void tLoad(QSettings& settings, const QString& folder, const Helper::CSize& document);

    // Mask editing and display. Every editing operation with a result returns
    // true when it changed the selected mask.
    bool IsMaskSelected() const { return bInitialised && descSelected.IsValid(); }
    const QImage& GetSelectedMaskImage() const;
    // Rebuilds the selected view around a valid brush, else in full.
    void GenerateSelectedMaskImage(const SSePa_Brush& brush);
    void RefreshSelectedMaskImage() { GenerateSelectedMaskImage(SSePa_Brush()); }
    // After a stroke: the mask is occupied, its effect switched on, its view updated.
    bool UtilizeSelectedMask(const SSePa_Brush& brush);
    const QImage& GetOverlayMaskImage() const { return bOverlayImageValid ? imgOverlay : imgEmpty; }
    void GenerateOverlayMaskImage();
    void UtilizeOverlayMask();
    void ClearOverlayMask();
    void CopySelectedMaskToUndo();
    bool IsUndoAvailable() const { return IsMaskSelected() && descUndo.IsValid() && descUndo == descSelected; }
    bool CopyUndoToSelectedMask();
    void ClearUndo() { descUndo.Reset(); }
    void CopySelectedMaskToClipboard();
    bool IsClipboardAvailable() const { return IsMaskSelected() && descClipboard.IsValid(); }
    bool CopyClipboardToSelectedMask();
    bool ClearSelectedMask();
    bool InvertSelectedMask();
    // Fills the selected mask from an image file chosen through the main window.
    bool LoadToSelectedMask();
    // Hands the selected mask to the main window's mask writer.
    void SaveSelectedMask() const;

public slots:
    void OnSelectMask(const CSePa_MaskDescription& desc);

signals:
    void SigUpdate(quint32 flags);

protected:
    void tPerformCrop(const Helper::CRect& rect, TSePa_MaskBuffer& work) override;
    void tPerformMirror(TSePa_MaskBuffer& work) override;
    void tPerformFlip(TSePa_MaskBuffer& work) override;
    void tPerformRotateLeft(TSePa_MaskBuffer& work) override;
    void tPerformRotateRight(TSePa_MaskBuffer& work) override;

private:
    // One slot type's masks, records, count, description type and file prefix.
    struct SSlotType {
        TSePa_MaskBuffer** ppMask;
        SSePa_MaskParam** ppParam;
        unsigned int uiCount;
        CSePa_MaskDescription::EType eType;
        const QString* pPrefix;
    };
    SSlotType SlotType(int which) const;
    // The slot's position in its type, or false when the container cannot serve it.
    bool Locate(const CSePa_MaskDescription& desc, SSlotType& type, unsigned int& index) const;
    void RunOverMasks(ETask task, const Helper::CRect& rect, TSePa_MaskBuffer& work);
    QColor MaskColor() const;
    // The selected mask when one is selected and its buffer is usable, else null.
    TSePa_MaskBuffer* UsableSelectedMask();
    // Converts the whole mask into the display buffer, sized to the mask first.
    void ConvertWhole(const TSePa_MaskBuffer& mask, Helper::CARGB32Buffer& display, QImage& view);
    bool SameCount(const TSePa_MaskBuffer& a, const TSePa_MaskBuffer& b) const;

    ISePa_DialogState* pState = nullptr;
};
