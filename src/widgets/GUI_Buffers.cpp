// Image buffers, checkerboards, the buffer I/O batch and the file utilities.
#include "widgets/GUI_Buffers.h"

#include "widgets/kithost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <cstdio>

namespace Helper {

bool CRGB48Buffer::SetCheckerboard()
{
    std::cout << "CRGB48Buffer::SetCheckerboard()" << std::endl;
    if (!HasMemory() || width < 1 || height < 1)
        return false;
    QImage image(width, height, QImage::Format_RGB32);
    if (!DrawCheckerboard(image, 24, QColor(0x585858), QColor(0xA8A8A8)))
        return false;
    // Rows of a 32-bit image are packed, so the words run without gaps.
    ConvertRGB888toRGB48(image.size(), data, reinterpret_cast<const unsigned int*>(image.constBits()));
    return true;
}

void ConvertRGB888toRGB48(const QSize& size, unsigned short* dst, const unsigned int* src)
{
    if (!dst || !src || size.width() <= 0 || size.height() <= 0)
        return;
    const size_t n = size_t(size.width()) * size_t(size.height());
    for (size_t i = 0; i < n; ++i) {
        const unsigned int w = src[i];
        dst[3 * i + 0] = (unsigned short)(((w >> 16) & 0xFF) * 257);
        dst[3 * i + 1] = (unsigned short)(((w >> 8) & 0xFF) * 257);
        dst[3 * i + 2] = (unsigned short)((w & 0xFF) * 257);
    }
}

bool DrawCheckerboard(QImage& image, int cells, const QColor& background, const QColor& squares)
{
    if (image.isNull() || cells < 1 || !background.isValid() || !squares.isValid())
        return false;
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(image.rect(), background);
    const float s = MathMax(float(MathMax(image.width(), image.height())) / float(cells), 16.0f);
    for (int r = 0; r < cells; ++r) {
        for (int c = (r % 2 == 0) ? 1 : 0; c < cells; c += 2) {
            const float x = float(c) * s;
            const float y = float(r) * s;
            if (x < float(image.width()) && y < float(image.height())) {
                const float w = s + (c == cells - 1 ? 1.0f : 0.0f);
                const float h = s + (r == cells - 1 ? 1.0f : 0.0f);
                p.fillRect(QRectF(x, y, w, h), squares);
            }
        }
    }
    return true;
}

void CImageBufferIOBase::ClrIOBuffer()
{
    m_names.clear();
    m_buffers.clear();
    m_widths.clear();
    m_heights.clear();
    m_bytesPerPixel.clear();
}

void CImageBufferIOBase::AppendEntry(const QString& name, unsigned char* buffer, int width, int height,
                                     int bytesPerPixel)
{
    m_names.append(name);
    m_buffers.append(buffer);
    m_widths.append(width);
    m_heights.append(height);
    m_bytesPerPixel.append(bytesPerPixel);
}

int CImageBufferIOBase::tSaveIOBuffer() { return Run(true); }
int CImageBufferIOBase::tLoadIOBuffer() { return Run(false); }

int CImageBufferIOBase::Run(bool save)
{
    const qsizetype n = m_names.size();
    if (n <= 0 || m_buffers.size() != n || m_widths.size() != n || m_heights.size() != n ||
        m_bytesPerPixel.size() != n)
        throw CExceptionIOFailure();
    Kit::IDataBuffers* host = Kit::DataBuffers();
    if (!host)
        throw CExceptionIOFailure();
    const int result = save ? host->MT_SaveDataBuffer(int(n), m_names.data(), m_buffers.data(), m_widths.data(),
                                                      m_heights.data(), m_bytesPerPixel.data())
                            : host->MT_LoadDataBuffer(int(n), m_names.data(), m_buffers.data(), m_widths.data(),
                                                      m_heights.data(), m_bytesPerPixel.data());
    if (result != 0)
        throw CExceptionIOFailure();
    return 0;
}

bool CopyPath(const QString& source, const QString& target, bool overwrite)
{
    const QFileInfo src(source);
    if (src.isDir()) {
        const QFileInfo tgt(target);
        if (!tgt.isDir()) {
            QDir parent = tgt.absoluteDir();
            if (!parent.exists() || !parent.mkdir(tgt.fileName()))
                return false;
        }
        const QDir dir(source);
        const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                  QDir::Unsorted);
        for (const QString& name : entries) {
            if (!CopyPath(source + "/" + name, target + "/" + name, overwrite))
                return false;
        }
        return true;
    }
    if (!QFileInfo::exists(target))
        return QFile::copy(source, target);
    if (!overwrite)
        return true;
    if (!QFile::remove(target))
        return false;
    return QFile::copy(source, target);
}

QString GetAppDataPath() { return QString(); }

int StrPrintFV(char* buffer, unsigned int capacity, const char* format, va_list args)
{
    if (!buffer || capacity == 0)
        return 0;
    if (!format) {
        buffer[0] = '\0';
        return 0;
    }
    const int n = std::vsnprintf(buffer, capacity, format, args);
    if (n < 0) {
        buffer[0] = '\0';
        return 0;
    }
    return n < int(capacity) ? n : int(capacity) - 1;
}

int StrPrintF(char* buffer, unsigned int capacity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = StrPrintFV(buffer, capacity, format, args);
    va_end(args);
    return n;
}

} // namespace Helper
