// Pixel memory of the widget kit: a typed buffer that only grows, the image
// buffers built on it, the batch that hands a list of buffers to the main
// window's parallel data-buffer writer and reader, the exceptions of these
// operations, and three small file and text utilities.
//
// Sizes are computed in 64 bits: a size whose element count does not fit the
// buffer's 32-bit count is refused with CExceptionInvalidParameter instead of
// wrapping into a short allocation.
#pragma once

#include "widgets/GUI_HelperTypes.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QVarLengthArray>
#include <cstdarg>
#include <cstdint>
#include <exception>
#include <iostream>

namespace Helper {

class CExceptionIOFailure : public std::exception {
public:
    const char* what() const noexcept override { return "System error: Failure during IO process detected."; }
};

class CExceptionInvalidParameter : public std::exception {
public:
    const char* what() const noexcept override { return "System error: Invalid parameter detected."; }
};

template <typename T>
class CGrowingBuffer {
public:
    unsigned int count = 0;
    T* data = nullptr;

    CGrowingBuffer() = default;
    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;
    // Frees what Destroy() was not called for.
    virtual ~CGrowingBuffer() { delete[] data; }

    // Grows to n zeroed elements, or keeps the memory and its contents when it
    // already holds at least n.
    void Create(unsigned int n)
    {
        if (!data || count < n) {
            Destroy();
            data = new T[n]();
            count = n;
            std::cout << "CGrowingBuffer::Create-> " << n << std::endl;
        }
    }

    virtual void Destroy()
    {
        if (!data && count == 0)
            return;
        std::cout << "CGrowingBuffer::Destroy-> " << count << std::endl;
        count = 0;
        delete[] data;
        data = nullptr;
    }

    bool HasMemory() const { return data && count; }
};

template <typename T, int N>
class CImageBuffer : public CGrowingBuffer<T> {
public:
    int width = 0;
    int height = 0;

    // Refuses a side below 1 or a size whose element count overflows, before
    // any memory changes.
    void Create(const CSize& size)
    {
        if (size.width < 1 || size.height < 1)
            throw CExceptionInvalidParameter();
        const uint64_t n = uint64_t(size.width) * uint64_t(size.height) * uint64_t(N);
        if (n > uint64_t(UINT32_MAX) || n > uint64_t(SIZE_MAX / sizeof(T)))
            throw CExceptionInvalidParameter();
        CGrowingBuffer<T>::Create(unsigned(n));
        width = size.width;
        height = size.height;
    }

    void Destroy() override
    {
        width = 0;
        height = 0;
        CGrowingBuffer<T>::Destroy();
    }

    static constexpr int BytesPerPixel() { return int(sizeof(T)) * N; }
    static constexpr int Channels() { return N; }
};

class CRGB48Buffer : public CImageBuffer<unsigned short, 3> {
public:
    // Fills the buffer with a grey checkerboard; false (untouched) for an empty size.
    bool SetCheckerboard();
};
class CMono16Buffer : public CImageBuffer<unsigned short, 1> {};
class CARGB32Buffer : public CImageBuffer<unsigned int, 1> {};

// Widens 8-bit RGB words (alpha ignored) into 16-bit RGB: each byte × 257.
void ConvertRGB888toRGB48(const QSize& size, unsigned short* dst, const unsigned int* src);
// A checkerboard of about `cells` cells along the longer side, no cell under 16 px.
bool DrawCheckerboard(QImage& image, int cells, const QColor& background, const QColor& squares);

// A batch of buffers to write to or read from their files in parallel.
class CImageBufferIOBase {
public:
    CImageBufferIOBase() = default;
    virtual ~CImageBufferIOBase() = default;

    void ClrIOBuffer();
    // 0, or throws CExceptionIOFailure.
    int tSaveIOBuffer();
    int tLoadIOBuffer();

    QVarLengthArray<QString, 256> m_names;
    QVarLengthArray<unsigned char*, 256> m_buffers;
    QVarLengthArray<int, 256> m_widths;
    QVarLengthArray<int, 256> m_heights;
    QVarLengthArray<int, 256> m_bytesPerPixel;

protected:
    // Appends one entry to all five lists in step.
    void AppendEntry(const QString& name, unsigned char* buffer, int width, int height, int bytesPerPixel);

private:
    int Run(bool save);
};

// Fills the batch from a list of (file path, buffer) pairs of one buffer type,
// or from its own list of entries (tSetUpIOBuffer), which it keeps until the
// next batch.
template <typename B>
class CImageBufferIO : public CImageBufferIOBase {
public:
    struct SIOParam {
        QString strFile;
        B* pBuffer = nullptr;
    };
    QVarLengthArray<SIOParam, 256> m_vIOParam;

    void SetIOBuffers(const QList<QPair<QString, B*>>& buffers)
    {
        if (buffers.isEmpty())
            throw CExceptionIOFailure();
        for (const auto& entry : buffers)
            Append(entry.first, entry.second);
    }

    // Replaces the batch by the entry list, one log line per entry; throws
    // CExceptionIOFailure for an empty list.
    void tSetUpIOBuffer()
    {
        ClrIOBuffer();
        if (m_vIOParam.isEmpty())
            throw CExceptionIOFailure();
        for (const SIOParam& entry : m_vIOParam)
            Append(entry.strFile, entry.pBuffer);
        for (qsizetype i = 0; i < m_names.size(); ++i)
            std::cout << QString("%1  0x%2   %3   %4   %5")
                             .arg(m_names[i])
                             .arg(quintptr(m_buffers[i]), 0, 16)
                             .arg(m_widths[i])
                             .arg(m_heights[i])
                             .arg(m_bytesPerPixel[i])
                             .toStdString()
                      << std::endl;
    }

private:
    // A buffer without memory goes in as null: the writer skips it.
    void Append(const QString& name, B* b)
    {
        unsigned char* mem = (b && b->HasMemory()) ? reinterpret_cast<unsigned char*>(b->data) : nullptr;
        AppendEntry(name, mem, b ? b->width : 0, b ? b->height : 0, B::BytesPerPixel());
    }
};

// Copies a file or a whole folder tree; see the implementation for the rules.
bool CopyPath(const QString& source, const QString& target, bool overwrite);
// Always empty on this platform.
QString GetAppDataPath();
// printf into a buffer of `capacity` bytes; the text is cut to fit and always
// terminated. Returns the number of characters stored.
int StrPrintF(char* buffer, unsigned int capacity, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int StrPrintFV(char* buffer, unsigned int capacity, const char* format, va_list args);

} // namespace Helper
