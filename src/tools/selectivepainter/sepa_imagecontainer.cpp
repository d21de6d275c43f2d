// Composite images: creation, access, geometry over the enabled slots, and
// their save and load through the data-buffer batch.
#include "tools/selectivepainter/sepa_imagecontainer.h"

#include "tools/selectivepainter/sepa_maskdescription.h"

#include <QSize>

// Keeps one buffer object per composite slot for the container's whole life, while the pixel
// memory inside comes and goes with tCreateImages and DestroyImages. bCreated and size tell the
// other methods whether that memory exists. Saving and loading walk the enabled slots, gather the
// occupied ones in the io list and hand the list over as one batch. Crop, mirror, flip and
// rotation go through RunOverSlots, which passes one shared work buffer from slot to slot.
const QString CSePa_ImageContainer::ID_COMPOSITE_RESOLUTION = QStringLiteral("CompositeImageResolution");
const QString CSePa_ImageContainer::ID_COMPOSITE_IMAGE = QStringLiteral("CompositeImage");

CSePa_ImageContainer::CSePa_ImageContainer(QObject* parent) : QObject(parent)
{
    // Every index gets a buffer object, enabled or not, so code that walks the array needs no null
    // test and the position in the array matches the index in the buffer's record.
    for (unsigned int i = 0; i < uiSLOTS; ++i)
        apCompositeImage[i] = new TSePa_ImageBuffer(SSePa_ParamBase::ePARAM_IMAGE_COMPOSITE, i);
    pFallbackImage = new TSePa_ImageBuffer(SSePa_ParamBase::ePARAM_NONE, SSePa_ParamBase::uiNONE);
}

CSePa_ImageContainer::~CSePa_ImageContainer()
{
    // Goes first because it walks the buffer objects that the loop below deletes.
    DestroyImages();
    for (TSePa_ImageBuffer*& b : apCompositeImage) {
        delete b;
        b = nullptr;
    }
    delete pFallbackImage;
    pFallbackImage = nullptr;
}

bool CSePa_ImageContainer::IsSlotEnabled(unsigned int index)
{
    return CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::eTYPE_COMPOSITE, index);
}

void CSePa_ImageContainer::tInit() const
{
    if (!bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    if (size.width < 1 || size.height < 1)
        throw Helper::CExceptionInvalidParameter();
}

// Existing images survive only if every enabled slot matches the size: with 800 x 600 in place, a
// call for 800 x 600 returns early and keeps the pictures, while 600 x 800 destroys them all and
// builds new ones.
void CSePa_ImageContainer::tCreateImages(const Helper::CSize& s)
{
    if (bCreated) {
        for (unsigned int i = 0; i < uiSLOTS; ++i) {
            if (IsSlotEnabled(i) && !IsBufferValid(*apCompositeImage[i], s)) {
                DestroyImages();
                break;
            }
        }
        if (bCreated)
            return;
    }
    BeginBookkeeping();
    bool sized = false;
    for (unsigned int i = 0; i < uiSLOTS; ++i) {
        if (!IsSlotEnabled(i))
            continue;
        // Tested inside the loop, so a size below 1 raises the exception only when at least one
        // slot is enabled.
        if (s.width < 1 || s.height < 1)
            throw Helper::CExceptionInvalidParameter();
        tCreateBuffer(*apCompositeImage[i], s);
        sized = true;
    }
    SetCreated(s);
    // Only newly built buffers get the pattern; the early return above spares loaded pictures.
    // During tLoad the files then replace it in the occupied slots.
    if (sized)
        for (unsigned int i = 0; i < uiSLOTS; ++i)
            if (IsSlotEnabled(i))
                apCompositeImage[i]->SetCheckerboard();
}

void CSePa_ImageContainer::DestroyImages()
{
    BeginBookkeeping();
    for (TSePa_ImageBuffer* b : apCompositeImage)
        DestroyBuffer(*b);
    CommitDestroy();
}

TSePa_ImageBuffer* CSePa_ImageContainer::AccessCompositeImage(unsigned int index)
{
    if (bCreated && index < uiSLOTS)
        return apCompositeImage[index];
    // All failed lookups share this buffer and empty it each time, so anything a caller wrote into
    // it is lost at the next one.
    pFallbackImage->Destroy();
    pFallbackImage->pParam->Reset();
    return pFallbackImage;
}

QString CSePa_ImageContainer::FilePath(const QString& folder, const QString& prefix, unsigned int index)
{
    // Index 3 with the prefix CompositeImage gives CompositeImage03.dat in the folder. Saving and
    // loading both build their names here, so a changed pattern no longer finds files saved
    // earlier.
    return QString("%1/%2%3.dat").arg(folder, prefix).arg(index, 2, 10, QChar('0'));
}

void CSePa_ImageContainer::tSave(QSettings& settings, const QString& folder)
{
    ToolLog::Write("CSePa_ImageContainer::Save()");
    if (!bCreated) {
        ToolLog::Write("CSePa_ImageContainer::Save() -> There is nothing to save...");
        return;
    }
    io.ClrIOBuffer();
    io.m_vIOParam.clear();
    settings.setValue(ID_COMPOSITE_RESOLUTION, QSize(size.width, size.height));
    for (unsigned int i = 0; i < uiSLOTS; ++i) {
        if (!IsSlotEnabled(i))
            continue;
        // Written for unoccupied slots too, because tLoad relies on the record to decide which
        // files to read.
        apCompositeImage[i]->pParam->Save(settings);
        if (apCompositeImage[i]->IsOccupied())
            io.m_vIOParam.append({FilePath(folder, ID_COMPOSITE_IMAGE, i), apCompositeImage[i]});
    }
    if (!io.m_vIOParam.isEmpty()) {
        io.tSetUpIOBuffer();
        io.tSaveIOBuffer();
    }
}

void CSePa_ImageContainer::tLoad(QSettings& settings, const QString& folder, const Helper::CSize& document)
{
    ToolLog::Write("CSePa_ImageContainer::tLoad()");
    // Runs ahead of every exit, so neither an absent nor a refused size leaves the previous
    // pictures in place.
    DestroyImages();
    const QSize stored = settings.value(ID_COMPOSITE_RESOLUTION, QSize(0, 0)).toSize();
    if (stored.width() < 1 || stored.height() < 1) {
        ToolLog::Write("CSePa_ImageContainer::tLoad() -> There is nothing to load...");
        return;
    }
    const Helper::CSize s(stored.width(), stored.height());
    if (!IsStoredSizeAcceptable(s, document)) {
        ToolLog::Write(QString("CSePa_ImageContainer::tLoad() -> Refused stored size %1 x %2 (document %3 x %4).")
                           .arg(s.width)
                           .arg(s.height)
                           .arg(document.width)
                           .arg(document.height));
        throw CSePa_ExceptionImagesNotAvailable();
    }
    tCreateImages(s);
    if (!bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    io.ClrIOBuffer();
    io.m_vIOParam.clear();
    for (unsigned int i = 0; i < uiSLOTS; ++i) {
        if (!IsSlotEnabled(i))
            continue;
        apCompositeImage[i]->pParam->Load(settings);
        // Asked after the record is loaded, since the buffer was only just created and the record
        // says whether a file belongs to it.
        if (apCompositeImage[i]->IsOccupied())
            io.m_vIOParam.append({FilePath(folder, ID_COMPOSITE_IMAGE, i), apCompositeImage[i]});
    }
    const QList<TSePa_ImageBuffer*> failed = tLoadListed();
    for (TSePa_ImageBuffer* b : failed) {
        // An unreadable slot is shown empty, as one that was never filled.
        ToolLog::Write(QString("CSePa_ImageContainer::tLoad() -> Could not read %1")
                           .arg(FilePath(folder, ID_COMPOSITE_IMAGE, b->pParam->uiIndex)));
        b->pParam->Reset();
        b->SetCheckerboard();
    }
}

void CSePa_ImageContainer::RunOverSlots(ETask task, const Helper::CRect& rect, TSePa_ImageBuffer& work)
{
    for (unsigned int i = 0; i < uiSLOTS; ++i)
        if (IsSlotEnabled(i))
            tPerformTask(task, rect, work, *apCompositeImage[i]);
}

void CSePa_ImageContainer::tPerformCrop(const Helper::CRect& rect, TSePa_ImageBuffer& work)
{
    ToolLog::Write("CSePa_ImageContainer::tPerformCrop()");
    RunOverSlots(eTASK_CROP, rect, work);
}

void CSePa_ImageContainer::tPerformMirror(TSePa_ImageBuffer& work)
{
    ToolLog::Write("CSePa_ImageContainer::tPerformMirror()");
    RunOverSlots(eTASK_MIRROR, Helper::CRect(), work);
}

void CSePa_ImageContainer::tPerformFlip(TSePa_ImageBuffer& work)
{
    ToolLog::Write("CSePa_ImageContainer::tPerformFlip()");
    RunOverSlots(eTASK_FLIP, Helper::CRect(), work);
}

void CSePa_ImageContainer::tPerformRotateLeft(TSePa_ImageBuffer& work)
{
    ToolLog::Write("CSePa_ImageContainer::tPerformRotateLeft()");
    RunOverSlots(eTASK_ROTATE_LEFT, Helper::CRect(), work);
}

void CSePa_ImageContainer::tPerformRotateRight(TSePa_ImageBuffer& work)
{
    ToolLog::Write("CSePa_ImageContainer::tPerformRotateRight()");
    RunOverSlots(eTASK_ROTATE_RIGHT, Helper::CRect(), work);
}
