// Mask slots: construction, creation and destruction, lookup by description,
// geometry over the enabled slots, and save and load through the data-buffer
// batch.
#include "tools/selectivepainter/sepa_maskcontainer.h"

#include <QSize>
#include <algorithm>
#include <utility>

// Manages three families of mask slots and their parameters, plus clipboard, undo and overlay
// masks of the same size. SlotType describes each family in a uniform way, so creation,
// destruction, geometry, saving and loading share the same nested loops. Two states build on each
// other: bCreated means the masks have memory, and bInitialised means tInit has also set up the
// ARGB view buffers. tCreateMasks or tLoad therefore has to come before tInit. Lookups by
// description go through Locate and end at a shared fallback object when no slot matches.
const QString CSePa_MaskContainer::ID_RESOLUTION = QStringLiteral("MaskResolution");
const QString CSePa_MaskContainer::ID_STANDARD_MASK = QStringLiteral("StandardMask");
const QString CSePa_MaskContainer::ID_COMPOSITE_MASK = QStringLiteral("CompositeMask");
const QString CSePa_MaskContainer::ID_TEXTURE_MASK = QStringLiteral("TextureMask");

namespace {
using D = CSePa_MaskDescription;
using P = SSePa_ParamBase;
// Has to match the cases of SlotType: a higher count would visit the texture family twice through
// its default branch.
constexpr int kSlotTypes = 3;
}

CSePa_MaskContainer::CSePa_MaskContainer(ISePa_DialogState* state) : pState(state)
{
    pFallbackMask = new TSePa_MaskBuffer(P::ePARAM_NONE, P::uiNONE);
    pFallbackParam = new SSePa_MaskParam(P::ePARAM_NONE, P::uiNONE);
    pClipboardMask = new TSePa_MaskBuffer(P::ePARAM_NONE, P::uiNONE);
    pUndoMask = new TSePa_MaskBuffer(P::ePARAM_NONE, P::uiNONE);
    pOverlayMask = new TSePa_MaskBuffer(P::ePARAM_NONE, P::uiNONE);
    for (unsigned int i = 0; i < uiSTANDARD; ++i) {
        apStandardMask[i] = new TSePa_MaskBuffer(P::ePARAM_MASK_STANDARD, i);
        apStandardParam[i] = new SSePa_MaskParam(P::ePARAM_TYPE_STANDARD, i);
    }
    for (unsigned int i = 0; i < uiCOMPOSITE; ++i) {
        apCompositeMask[i] = new TSePa_MaskBuffer(P::ePARAM_MASK_COMPOSITE, i);
        apCompositeParam[i] = new SSePa_MaskParam(P::ePARAM_TYPE_COMPOSITE, i);
    }
    for (unsigned int i = 0; i < uiTEXTURE; ++i) {
        apTextureMask[i] = new TSePa_MaskBuffer(P::ePARAM_MASK_TEXTURE, i);
        apTextureParam[i] = new SSePa_MaskParam(P::ePARAM_TYPE_TEXTURE, i);
    }
    Reset();
}

CSePa_MaskContainer::~CSePa_MaskContainer()
{
    // Memory is released through the container's bookkeeping while the slot objects still exist;
    // the loops below then delete the objects themselves.
    DestroyMasks();
    for (int t = 0; t < kSlotTypes; ++t) {
        const SSlotType type = SlotType(t);
        for (unsigned int i = 0; i < type.uiCount; ++i) {
            delete type.ppMask[i];
            delete type.ppParam[i];
        }
    }
    delete pClipboardMask;
    delete pUndoMask;
    delete pOverlayMask;
    delete pFallbackMask;
    delete pFallbackParam;
}

// Returns pointers to the container's own arrays, not copies, so changes made through the result
// reach the real slots. The const_cast lets const lookups such as Locate share this table with the
// methods that modify masks.
CSePa_MaskContainer::SSlotType CSePa_MaskContainer::SlotType(int which) const
{
    auto* self = const_cast<CSePa_MaskContainer*>(this);
    switch (which) {
    case 0: return {self->apStandardMask, self->apStandardParam, uiSTANDARD, D::eTYPE_STANDARD, &ID_STANDARD_MASK};
    case 1:
        return {self->apCompositeMask, self->apCompositeParam, uiCOMPOSITE, D::eTYPE_COMPOSITE, &ID_COMPOSITE_MASK};
    default: return {self->apTextureMask, self->apTextureParam, uiTEXTURE, D::eTYPE_TEXTURE, &ID_TEXTURE_MASK};
    }
}

// Succeeds only for created masks, a valid description, a known family and an index within that
// family. It doesn't ask whether the slot is enabled. On failure the output arguments may already
// have been changed, so callers use them only after true.
bool CSePa_MaskContainer::Locate(const CSePa_MaskDescription& desc, SSlotType& type, unsigned int& index) const
{
    if (!bCreated || !desc.IsValid())
        return false;
    if (desc.eType < D::eTYPE_STANDARD || desc.eType > D::eTYPE_TEXTURE)
        return false;
    // The cast relies on the standard, composite and texture types having the values 0, 1 and 2,
    // in the order of SlotType's cases. Reordering that enumeration would send lookups to the
    // wrong family.
    type = SlotType(int(desc.eType));
    index = desc.SubTypeIdx();
    return index < type.uiCount;
}

void CSePa_MaskContainer::tInit()
{
    // Exit and Reset drop the old views and the selected, clipboard and undo descriptions before
    // anything is tested, so a failing call leaves the container uninitialised.
    Exit();
    Reset();
    if (!bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    if (size.width < 1 || size.height < 1)
        throw Helper::CExceptionInvalidParameter();
    bufSelectedMaskARGB.Create(size);
    bufOverlayARGB.Create(size);
    // Set last, so an exception from either Create above leaves the flag false and SetParam stays
    // without effect.
    bInitialised = true;
}

void CSePa_MaskContainer::Exit()
{
    bufSelectedMaskARGB.Destroy();
    bufOverlayARGB.Destroy();
    bufPartialARGB.Destroy();
    imgSelectedMask = QImage();
    imgOverlay = QImage();
    bInitialised = false;
}

void CSePa_MaskContainer::Reset()
{
    bInitialised = false;
    // Both flags go down with the descriptions, because the view pictures belong to a selection
    // that no longer holds.
    bSelectedMaskImageValid = false;
    bOverlayImageValid = false;
    descSelected.Reset();
    descClipboard.Reset();
    descUndo.Reset();
}

void CSePa_MaskContainer::tCreateMasks(const Helper::CSize& s)
{
    TSePa_MaskBuffer* const aux[] = {pClipboardMask, pUndoMask, pOverlayMask};
    if (bCreated) {
        bool valid = true;
        // One unsuitable buffer is enough to rebuild everything, since all masks have to share one
        // size. The auxiliary masks count here as much as the enabled slots.
        for (TSePa_MaskBuffer* b : aux)
            valid = valid && IsBufferValid(*b, s);
        for (int t = 0; valid && t < kSlotTypes; ++t) {
            const SSlotType type = SlotType(t);
            for (unsigned int i = 0; valid && i < type.uiCount; ++i)
                if (D::sIsEnabled(type.eType, i))
                    valid = IsBufferValid(*type.ppMask[i], s);
        }
        if (valid)
            return;
        // This also resets the parameters of every slot, so a change of size loses settings as
        // well as mask samples.
        DestroyMasks();
    }
    BeginBookkeeping();
    if (s.width < 1 || s.height < 1)
        throw Helper::CExceptionInvalidParameter();
    for (TSePa_MaskBuffer* b : aux)
        tCreateBuffer(*b, s);
    for (int t = 0; t < kSlotTypes; ++t) {
        const SSlotType type = SlotType(t);
        for (unsigned int i = 0; i < type.uiCount; ++i)
            if (D::sIsEnabled(type.eType, i))
                tCreateBuffer(*type.ppMask[i], s);
    }
    SetCreated(s);
}

void CSePa_MaskContainer::DestroyMasks()
{
    BeginBookkeeping();
    for (TSePa_MaskBuffer* b : {pClipboardMask, pUndoMask, pOverlayMask})
        DestroyBuffer(*b);
    // Covers disabled slots too, unlike creation, so no slot keeps memory or parameters from
    // earlier use.
    for (int t = 0; t < kSlotTypes; ++t) {
        const SSlotType type = SlotType(t);
        for (unsigned int i = 0; i < type.uiCount; ++i) {
            DestroyBuffer(*type.ppMask[i]);
            type.ppParam[i]->Reset();
        }
    }
    CommitDestroy();
}

TSePa_MaskBuffer* CSePa_MaskContainer::AccessMask(const CSePa_MaskDescription& desc)
{
    SSlotType type{};
    unsigned int index = 0;
    if (Locate(desc, type, index))
        return type.ppMask[index];
    // The fallback is emptied at each failed lookup, so a caller always receives an object without
    // old samples. Its pointer shouldn't be kept: the next failed lookup returns the same object.
    pFallbackMask->Destroy();
    pFallbackMask->pParam->Reset();
    return pFallbackMask;
}

const TSePa_MaskBuffer* CSePa_MaskContainer::AccessMask(const CSePa_MaskDescription& desc) const
{
    // Sharing the non-const lookup means that even this const call can empty the fallback mask.
    return const_cast<CSePa_MaskContainer*>(this)->AccessMask(desc);
}

SSePa_MaskParam* CSePa_MaskContainer::GetParam(const CSePa_MaskDescription& desc)
{
    SSlotType type{};
    unsigned int index = 0;
    if (Locate(desc, type, index))
        return type.ppParam[index];
    pFallbackParam->Reset();
    return pFallbackParam;
}

const SSePa_MaskParam* CSePa_MaskContainer::GetParam(const CSePa_MaskDescription& desc) const
{
    return const_cast<CSePa_MaskContainer*>(this)->GetParam(desc);
}

void CSePa_MaskContainer::SetParam(const CSePa_MaskDescription& desc, const SSePa_MaskParam& param)
{
    SSlotType type{};
    unsigned int index = 0;
    // Stricter than GetParam, which needs only created masks: before tInit, or for an unknown
    // slot, the new values are dropped silently.
    if (!bInitialised || !Locate(desc, type, index))
        return;
    *type.ppParam[index] = param;
}

QString CSePa_MaskContainer::FilePath(const QString& folder, const QString& prefix, unsigned int index)
{
    return QString("%1/%2%3.dat").arg(folder, prefix).arg(index, 2, 10, QChar('0'));
}

void CSePa_MaskContainer::tSave(QSettings& settings, const QString& folder)
{
    ToolLog::Write("CSePa_MaskContainer::Save()");
    if (!bCreated) {
        ToolLog::Write("CSePa_MaskContainer::Save() -> There is nothing to save...");
        return;
    }
    // The io object is shared by saving and loading, so entries of an earlier batch have to go
    // before new ones are listed.
    io.ClrIOBuffer();
    io.m_vIOParam.clear();
    settings.setValue(ID_RESOLUTION, QSize(size.width, size.height));
    for (int t = 0; t < kSlotTypes; ++t) {
        const SSlotType type = SlotType(t);
        for (unsigned int i = 0; i < type.uiCount; ++i) {
            if (!D::sIsEnabled(type.eType, i))
                continue;
            // Two records are stored per slot: the mask's settings and the buffer's own record.
            // Both are written even for an unoccupied mask, which gets no file.
            type.ppParam[i]->Save(settings);
            type.ppMask[i]->pParam->Save(settings);
            if (type.ppMask[i]->IsOccupied())
                io.m_vIOParam.append({FilePath(folder, *type.pPrefix, i), type.ppMask[i]});
        }
    }
    if (!io.m_vIOParam.isEmpty()) {
        io.tSetUpIOBuffer();
        io.tSaveIOBuffer();
    }
}

void CSePa_MaskContainer::tLoad(QSettings& settings, const QString& folder, const Helper::CSize& document)
{
    ToolLog::Write("CSePa_MaskContainer::tLoad()");
    // Old masks go before the stored size is read, so a missing size returns with no masks at all,
    // and a refused one throws in the same state.
    DestroyMasks();
    const QSize stored = settings.value(ID_RESOLUTION, QSize(0, 0)).toSize();
    if (stored.width() < 1 || stored.height() < 1) {
        ToolLog::Write("CSePa_MaskContainer::tLoad() -> There is nothing to load...");
        return;
    }
    const Helper::CSize s(stored.width(), stored.height());
    // Checked before any allocation, because the size comes from the settings and decides how much
    // memory tCreateMasks requests.
    if (!IsStoredSizeAcceptable(s, document)) {
        ToolLog::Write(QString("CSePa_MaskContainer::tLoad() -> Refused stored size %1 x %2 (document %3 x %4).")
                           .arg(s.width)
                           .arg(s.height)
                           .arg(document.width)
                           .arg(document.height));
        throw CSePa_ExceptionMasksNotAvailable();
    }
    tCreateMasks(s);
    if (!bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    io.ClrIOBuffer();
    io.m_vIOParam.clear();
    for (int t = 0; t < kSlotTypes; ++t) {
        const SSlotType type = SlotType(t);
        for (unsigned int i = 0; i < type.uiCount; ++i) {
            if (!D::sIsEnabled(type.eType, i))
                continue;
            type.ppParam[i]->Load(settings);
            type.ppMask[i]->pParam->Load(settings);
            if (type.ppMask[i]->IsOccupied())
                io.m_vIOParam.append({FilePath(folder, *type.pPrefix, i), type.ppMask[i]});
        }
    }
    // Copied before the batch runs, so the paths stay at hand for the messages below whatever
    // happens to the list. The index alone wouldn't identify a file, as all three families count
    // from zero.
    const auto entries = io.m_vIOParam;
    const QList<TSePa_MaskBuffer*> failed = tLoadListed();
    for (const auto& entry : entries) {
        if (!failed.contains(entry.pBuffer))
            continue;
        // An unreadable mask is empty: no stale or partial samples stay in use.
        ToolLog::Write(QString("CSePa_MaskContainer::tLoad() -> Could not read %1").arg(entry.strFile));
        // Only the buffer's record is reset; the slot's settings loaded above stay. One unreadable
        // file doesn't stop the others from being used.
        entry.pBuffer->pParam->Reset();
        std::fill(entry.pBuffer->data, entry.pBuffer->data + entry.pBuffer->count, (unsigned short)0);
    }
}

// Applies one geometry task to all enabled masks. The work buffer must arrive with the dimensions
// of the result, because the auxiliary masks and the views are rebuilt from its width and height.
// When 800 x 600 masks are turned, for example, it has to measure 600 x 800.
void CSePa_MaskContainer::RunOverMasks(ETask task, const Helper::CRect& rect, TSePa_MaskBuffer& work)
{
    // Undo and paste would copy masks of the old size.
    descUndo.Reset();
    descClipboard.Reset();
    for (TSePa_MaskBuffer* b : {pClipboardMask, pUndoMask, pOverlayMask}) {
        // Auxiliary masks are replaced rather than transformed, as their contents are void once
        // the descriptions above are reset. Those without memory stay that way.
        if (!b->HasMemory())
            continue;
        b->Destroy();
        if (work.width < 1 || work.height < 1)
            throw Helper::CExceptionInvalidParameter();
        b->Create(Helper::CSize(work.width, work.height));
    }
    // The views follow the masks' size, so a rebuild never writes past them.
    bSelectedMaskImageValid = false;
    bOverlayImageValid = false;
    imgSelectedMask = QImage();
    imgOverlay = QImage();
    for (Helper::CARGB32Buffer* b : {&bufSelectedMaskARGB, &bufOverlayARGB}) {
        // View buffers exist only after tInit, so a container that is created but not initialised
        // skips this step.
        if (!b->HasMemory())
            continue;
        b->Destroy();
        b->Create(Helper::CSize(work.width, work.height));
    }
    const bool turns = task == eTASK_ROTATE_LEFT || task == eTASK_ROTATE_RIGHT;
    for (int t = 0; t < kSlotTypes; ++t) {
        const SSlotType type = SlotType(t);
        for (unsigned int i = 0; i < type.uiCount; ++i) {
            if (!D::sIsEnabled(type.eType, i))
                continue;
            tPerformTask(task, rect, work, *type.ppMask[i]);
            // Composite settings carry the original picture's dimensions, which have to turn with
            // the mask: 400 x 300 becomes 300 x 400 for either direction. Crop, mirror and flip
            // leave them as they are.
            if (turns && type.eType == D::eTYPE_COMPOSITE)
                std::swap(type.ppParam[i]->iCOM_OriginalWidth, type.ppParam[i]->iCOM_OriginalHeight);
        }
    }
}

void CSePa_MaskContainer::tPerformCrop(const Helper::CRect& rect, TSePa_MaskBuffer& work)
{
    ToolLog::Write("CSePa_MaskContainer::tPerformCrop()");
    RunOverMasks(eTASK_CROP, rect, work);
}

void CSePa_MaskContainer::tPerformMirror(TSePa_MaskBuffer& work)
{
    ToolLog::Write("CSePa_MaskContainer::tPerformMirror()");
    // The empty rectangle only fills the parameter; crop is the one task here that passes a real
    // area.
    RunOverMasks(eTASK_MIRROR, Helper::CRect(), work);
}

void CSePa_MaskContainer::tPerformFlip(TSePa_MaskBuffer& work)
{
    ToolLog::Write("CSePa_MaskContainer::tPerformFlip()");
    RunOverMasks(eTASK_FLIP, Helper::CRect(), work);
}

void CSePa_MaskContainer::tPerformRotateLeft(TSePa_MaskBuffer& work)
{
    ToolLog::Write("CSePa_MaskContainer::tPerformRotateLeft()");
    RunOverMasks(eTASK_ROTATE_LEFT, Helper::CRect(), work);
}

void CSePa_MaskContainer::tPerformRotateRight(TSePa_MaskBuffer& work)
{
    ToolLog::Write("CSePa_MaskContainer::tPerformRotateRight()");
    RunOverMasks(eTASK_ROTATE_RIGHT, Helper::CRect(), work);
}
