// The pictures of the selective painter's composite masks: one 16-bit RGB
// image per enabled composite slot, all at the container's common size. A new
// slot shows a grey checkerboard until a picture is loaded into it. The images
// are saved as raw data-buffer files beside the painter's settings and read
// back only at a size the current document can hold.
#pragma once

#include "tools/selectivepainter/sepa_buffercontainer.h"

#include <QObject>
#include <QSettings>
#include <QString>

class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<TSePa_ImageBuffer> {
    Q_OBJECT

public:
    static constexpr unsigned int uiSLOTS = 4;
    static const QString ID_COMPOSITE_RESOLUTION;
    static const QString ID_COMPOSITE_IMAGE;

    TSePa_ImageBuffer* apCompositeImage[uiSLOTS] = {};
    TSePa_ImageBuffer* pFallbackImage = nullptr;

    explicit CSePa_ImageContainer(QObject* parent = nullptr);
    ~CSePa_ImageContainer() override;

    // Throws unless the images exist at a positive size.
    void tInit() const;
    void Exit() {}
    void Reset() {}
    // Creates every enabled slot at `size` unless all already exist at it.
    void tCreateImages(const Helper::CSize& size);
    void DestroyImages();
    // The slot, or the emptied fallback buffer; never null.
    TSePa_ImageBuffer* AccessCompositeImage(unsigned int index);
    static QString FilePath(const QString& folder, const QString& prefix, unsigned int index);

    void tSave(QSettings& settings, const QString& folder);
    // Reads the size, the slot records and the occupied slots' files. A stored
    // size larger than `document` or too large for a buffer is refused; a slot
    // whose file cannot be read is logged and left unoccupied.
    void tLoad(QSettings& settings, const QString& folder, const Helper::CSize& document);

protected:
    void tPerformCrop(const Helper::CRect& rect, TSePa_ImageBuffer& work) override;
    void tPerformMirror(TSePa_ImageBuffer& work) override;
    void tPerformFlip(TSePa_ImageBuffer& work) override;
    void tPerformRotateLeft(TSePa_ImageBuffer& work) override;
    void tPerformRotateRight(TSePa_ImageBuffer& work) override;

private:
    static bool IsSlotEnabled(unsigned int index);
    void RunOverSlots(ETask task, const Helper::CRect& rect, TSePa_ImageBuffer& work);
};
