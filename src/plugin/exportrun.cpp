// The export run. One converter per export, reused for every chunk, so no row
// or chunk allocates; the host is never asked for more than one chunk of one row.
#include "plugin/exportrun.h"

#include "plugin/exportfile.h"
#include "plugin/exportmode.h"
#include "plugin/pierror.h"
#include "plugin/pihelpers.h"
#include "plugin/piutilities.h"

namespace _exp {

// Moves the image from the host to the export file, one piece of a row at a time. ExportImage
// makes the converter, writes the header, then for each chunk runs FetchData, ConvertData and the
// file write, in that order, as each step works on the pointer and size left by the one before.
// The steps share the host's record and the converter in SGlobals. The first code other than noErr
// ends both loops and becomes the result.
IConvertBuffer* CreateBuffer(const ExportRecord* record)
{
    Guard(record != nullptr);
    switch (GetInputDepth(record)) {
    case ID_8:
        return new CConvertBuffer<uint16_t, uint8_t>();
    case ID_16:
        return new CConvertBuffer<uint16_t, uint16_t>();
    case ID_32:
        return new CConvertBuffer<float, float>();
    default:
        return nullptr;
    }
}

void DestroyBuffer(IConvertBuffer*& buffer)
{
    // Deletes through the interface's virtual destructor; a null pointer is accepted, and clearing
    // it makes a second call harmless.
    delete buffer;
    buffer = nullptr;
}

int16_t FetchData(SGlobals* globals, const SExportRegion* region, void** dataOut, unsigned* sizeOut)
{
    Guard(globals != nullptr && region != nullptr && dataOut != nullptr && sizeOut != nullptr);
    Guard(globals->pRecord != nullptr);
    *dataOut = nullptr;
    *sizeOut = 0;
    ExportRecord* r = globals->pRecord;
    if (!WarnHostAdvanceStateAvailable(r->advanceState))
        return paramErr;
    // The request has to be in the record before advanceState runs, since that call takes no
    // arguments. Data and rowBytes are read only after it succeeds; on failure the outputs stay
    // null and 0 and the host's code is passed on.
    _hlp::CopyRect(r->theRect32, region->rect);
    r->loPlane = region->loPlane;
    r->hiPlane = region->hiPlane;
    const OSErr code = r->advanceState();
    if (code == noErr) {
        *dataOut = r->data;
        *sizeOut = r->rowBytes > 0 ? unsigned(r->rowBytes) : 0;
    }
    return code;
}

int16_t ConvertData(SGlobals* globals, void** data, unsigned* size, unsigned count)
{
    Guard(globals != nullptr && data != nullptr && size != nullptr);
    Guard(globals->pRecord != nullptr && globals->pBuffer != nullptr && *data != nullptr && count != 0);
    IConvertBuffer* b = globals->pBuffer;
    const unsigned rowBytes = globals->pRecord->rowBytes > 0 ? unsigned(globals->pRecord->rowBytes) : 0;
    if (rowBytes == 0)
        return paramErr;
    // The order is fixed: load, convert, hand out. rowBytes limits how much SetData may copy from
    // the host. Afterwards data points into the converter's own array, so the chunk must be
    // written before the next one is converted. For 640 8-bit RGB pixels, 1920 bytes go in and
    // 3840 come out.
    return b->SetData(*data, rowBytes, count) && b->ConvertData(count) && b->GetData(data, size, count) ? noErr
                                                                                                      : paramErr;
}

int16_t CheckAbort(const ExportRecord* record)
{
    Guard(record != nullptr);
    // A host without an abort callback counts as not cancelling.
    return record->abortProc && record->abortProc() ? userCanceledErr : noErr;
}

int16_t ExportImage(SGlobals* globals)
{
    Guard(globals != nullptr && globals->pRecord != nullptr);
    ExportRecord* r = globals->pRecord;
    globals->pBuffer = CreateBuffer(r);
    if (!globals->pBuffer)
        return paramErr;
    // This value stands if the converter cannot be set up, in which case no header is written.
    int16_t result = paramErr;
    unsigned maxPixel = 0;
    if (globals->pBuffer->Create(GetInputFormat(r), unsigned(r->planes)))
        maxPixel = globals->pBuffer->GetMaxPixel();
    if (maxPixel != 0)
        result = WriteImageHeader(globals);
    if (maxPixel != 0 && result == noErr) {
        const unsigned width = unsigned(r->imageSize32.h);
        const int32_t height = r->imageSize32.v;
        // Rounds up so that a partial chunk is counted. Four planes allow 30000 / 4 = 7500 pixels
        // per chunk, so a width of 16000 needs three chunks, the last with 1000 pixels. Both loops
        // test after their body, so width and height must be at least 1.
        const unsigned chunks = width / maxPixel + (width % maxPixel ? 1 : 0);
        int32_t row = 0;
        do {
            unsigned c = 0;
            do {
                SExportRegion region;
                region.rect.left = int32_t(c * maxPixel);
                region.rect.right = int32_t(_hlp::MathMin((c + 1) * maxPixel, width));
                region.rect.top = row;
                region.rect.bottom = row + 1;
                region.loPlane = 0;
                // hiPlane is inclusive. All planes are fetched because the converter steps through
                // the input by the full plane count, even though it uses only the first three or
                // the first one.
                region.hiPlane = _hlp::MathMax(int16_t(r->planes - 1), int16_t(0));
                void* data = nullptr;
                unsigned size = 0;
                result = FetchData(globals, &region, &data, &size);
                if (result == noErr)
                    result = ConvertData(globals, &data, &size, region.GetNumPixel());
                if (result == noErr)
                    result = WriteToExportFile(globals, data, size);
                // Asked after the write, so a cancelled export has already written the current
                // chunk.
                if (result == noErr)
                    result = CheckAbort(r);
                ++c;
            } while (result == noErr && c < chunks);
            if (r->progressProc)
                r->progressProc(row, height);
            ++row;
        } while (result == noErr && row < height);
    }
    // Reached after success, error and cancel alike, so these paths leave pBuffer null again.
    DestroyBuffer(globals->pBuffer);
    return result;
}

} // namespace _exp
