// The base of every image of the document: a photo, its batch variant and the
// series itself.
//
// An exposure owns two 16-bit RGB buffers of one image (three unsigned 16-bit
// samples per pixel, rows top-down without gaps; full scale 65535, 8-bit
// sources stored as value x 256): one at full size and one at preview size. The
// class also turns any such buffer into a display picture or a histogram through
// one class-wide display buffer, which grows when a larger picture is asked for.
#pragma once
#include <QImage>
#include <QPixmap>
#include <cstddef>
#include <cstdint>
#include <mutex>

class CExposure;

class IExposure {
public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    // Allocates the full and the preview buffer (sizes must be set) and, when it
    // does not exist yet, the display buffer for the full size; clears both
    // buffers. On the first failed allocation reports it and returns false.
    virtual bool CreateBuffer();
    // Sets every byte of both buffers to 0.
    virtual void ClearBuffer();
    // Adds "out of memory" as an error line to progress category 0.
    static void SendOutOfMemMessage();

    // Lends the full buffer to one image that would otherwise hold an exact copy of
    // it (the series result of a single photo): the borrower reads these pixels and
    // never frees them. False (nothing lent) without a full buffer. A loan ends when
    // either side frees or replaces its full buffer; the borrower's is then null.
    bool LendFullBuffer(IExposure& borrower) const;
    // Ends the loan this image holds as borrower: its full buffer becomes null.
    void ReturnFullBuffer();
    // Whether the full buffer is another image's, lent to this one.
    bool BorrowsFullBuffer() const { return m_pLender != nullptr; }

    // Fits a requested size to an image: false only when neither a width nor a
    // height was requested (the image size is then returned).
    static bool GetScaledSize(int& width, int& height, unsigned int imageWidth, unsigned int imageHeight);
    // The same for this image: preview or full size as the preview-buffer option says.
    bool GetScaledSize(int& width, int& height) const;
    // The preview size of a width x height image for a limit in megapixels
    // (also sets the engine's preview scaling factor).
    static void CalcPreviewSize(unsigned int width, unsigned int height, float megapixels, unsigned int& previewWidth,
                                unsigned int& previewHeight);

    // Renders a buffer into a picture of the target size (limited to what a
    // picture can hold). The Image forms work without a GUI; the Pixmap forms hand
    // the picture to the GUI thread's pixmap maker.
    static QImage CreateImage(const unsigned short* buffer, unsigned int width, unsigned int height,
                              unsigned int targetWidth, unsigned int targetHeight);
    static QPixmap CreatePixmap(const unsigned short* buffer, unsigned int width, unsigned int height,
                                unsigned int targetWidth, unsigned int targetHeight);
    // This image in at most the requested size; requests below 250 pixels render
    // the preview buffer. Without a requested size the background colour becomes
    // the mean colour of the picture's border.
    QImage CreateImage(int width, int height);
    QPixmap CreatePixmap(int width, int height);

    // The weight preview of up to three exposures (null ones tint nothing) over a
    // buffer: their weight maps as red, green and blue at the blend 0..1; the
    // preview maps while the preview option is on. The member form takes this
    // image as CreateImage does. Both set the background colour to (46, 46, 46).
    static QImage CreateImageWeighted(const unsigned short* buffer, unsigned int width, unsigned int height,
                                      unsigned int targetWidth, unsigned int targetHeight, float blend,
                                      CExposure* first, CExposure* second, CExposure* third);
    static QPixmap CreatePixmapWeighted(unsigned short* buffer, unsigned int width, unsigned int height,
                                        unsigned int targetWidth, unsigned int targetHeight, float blend,
                                        CExposure* first, CExposure* second, CExposure* third);
    QPixmap CreatePixmapWeighted(int width, int height, float blend, CExposure* first, CExposure* second,
                                 CExposure* third);

    static QImage CreateHistogramImage(const unsigned short* buffer, unsigned int width, unsigned int height,
                                       unsigned int targetWidth, unsigned int targetHeight, bool luminance, bool red,
                                       bool green, bool blue, bool cumulative);
    static QPixmap CreateHistogram(const unsigned short* buffer, unsigned int width, unsigned int height,
                                   unsigned int targetWidth, unsigned int targetHeight, bool luminance, bool red,
                                   bool green, bool blue, bool cumulative);
    QImage CreateHistogramImage(int width, int height, bool luminance, bool red, bool green, bool blue,
                                bool cumulative);
    QPixmap CreateHistogram(int width, int height, bool luminance, bool red, bool green, bool blue, bool cumulative);

    // Held by every render into the display buffer (renders may come from worker threads).
    static std::recursive_mutex& DisplayLock();
    // Makes the display buffer hold at least `bytes`; false when it cannot grow.
    static bool EnsureDisplayBuffer(size_t bytes);
    // Frees the display buffer.
    static void ReleaseDisplayBuffer();

    unsigned int m_uiWidth = 0xFFFFFFFFu;
    unsigned int m_uiHeight = 0xFFFFFFFFu;
    unsigned short* m_pusBuffer = nullptr;
    unsigned int m_uiPreviewWidth = 0xFFFFFFFFu;
    unsigned int m_uiPreviewHeight = 0xFFFFFFFFu;
    unsigned short* m_pusPreviewBuffer = nullptr;

    static unsigned int m_uiInstances;
    // The display buffer's state (pipeline/displaybuffer.h) under the class's names.
    static uint8_t*& sm_pbRGBA;              // 0xAARRGGBB words, stride = target width
    static size_t& sm_uiRGBABytes;           // its capacity
    static uint8_t (&sm_pbBackgroundColor)[3];

protected:
    // Frees the full buffer (or returns it when borrowed); a borrower loses its loan first.
    void FreeFullBuffer();

private:
    // Ends the loan this image gave: the borrower's full buffer becomes null.
    void RecallFullBuffer() const;
    const IExposure* m_pLender = nullptr;  // whose full buffer this image borrows
    mutable IExposure* m_pBorrower = nullptr;  // who borrows this image's full buffer

    // The buffer and size the preview-buffer option selects.
    const unsigned short* OptionBuffer(unsigned int& width, unsigned int& height) const;
};
