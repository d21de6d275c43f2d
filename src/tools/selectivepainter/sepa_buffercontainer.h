// The selective painter's pixel stores. A buffer is a kit image buffer that owns
// the record saying whether it holds data; a container keeps all its buffers
// at one common size and applies crop, rotation, flip and mirror to all of them
// at once, through a work buffer of the new size, so images and masks never
// disagree in size. Derived containers supply the loop over their buffers.
#pragma once

#include "tools/selectivepainter/sepa_maskparam.h"
#include "tools/common/toollog.h"
#include "widgets/GUI_Buffers.h"
#include "widgets/GUI_Painting.h"

#include <QList>
#include <cstdint>
#include <cstring>
#include <exception>

class CSePa_ExceptionImagesNotAvailable : public std::exception {
public:
    const char* what() const noexcept override { return "System error: Images are not available."; }
};

class CSePa_ExceptionMasksNotAvailable : public std::exception {
public:
    const char* what() const noexcept override { return "System error: Masks are not available."; }
};

template <typename T>
class CSePa_Buffer : public T {
public:
    SSePa_BufferParam* pParam;

    explicit CSePa_Buffer(SSePa_ParamBase::EType kind = SSePa_ParamBase::ePARAM_NONE,
                          unsigned int index = SSePa_ParamBase::uiNONE)
        : pParam(new SSePa_BufferParam(kind, index))
    {
    }
    ~CSePa_Buffer() override { delete pParam; }
    CSePa_Buffer(const CSePa_Buffer&) = delete;
    CSePa_Buffer& operator=(const CSePa_Buffer&) = delete;

    bool IsValid() const { return this->data && this->count && this->width > 0 && this->height > 0; }
    bool IsOccupied() const { return pParam->bOccupied; }
    // Samples of the image: width x height x channels, in 64 bits.
    uint64_t Samples() const { return uint64_t(this->width) * uint64_t(this->height) * uint64_t(T::Channels()); }
};

using TSePa_ImageBuffer = CSePa_Buffer<Helper::CRGB48Buffer>;
using TSePa_MaskBuffer = CSePa_Buffer<Helper::CMono16Buffer>;

template <typename T_BUFFER>
class CSePa_BufferContainer {
public:
    enum ETask { eTASK_CROP = 0, eTASK_MIRROR = 1, eTASK_FLIP = 2, eTASK_ROTATE_LEFT = 3, eTASK_ROTATE_RIGHT = 4 };

    bool bCreated = false;
    Helper::CSize size;
    T_BUFFER bufWork;
    Helper::CImageBufferIO<T_BUFFER> io;
    uint64_t uiBufferCount = 0;
    uint64_t uiMemorySize = 0;


    // Marks the container created at `s` and logs what the creation counted.
    void SetCreated(const Helper::CSize& s)
    {
        bCreated = true;
        size = s;
        if (uiBufferCount != 0)
            ToolLog::Write(QString("CSePa_BufferContainer::SetCreated() -> %1 Buffer created (%2/%3 = %4).")
                               .arg(uiBufferCount)
                               .arg(s.width)
                               .arg(s.height)
                               .arg(GUI::CreateMemorySizeString((unsigned long)uiMemorySize)));
    }

    // True when the buffer has the requested size; logged every time.
    bool IsBufferValid(const T_BUFFER& b, const Helper::CSize& s) const
    {
        const bool valid = b.width == s.width && b.height == s.height;
        ToolLog::Write(QString("CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( %1 / %2 ) - "
                               "Requested size: ( %3 / %4 ) -> %5")
                           .arg(b.width)
                           .arg(b.height)
                           .arg(s.width)
                           .arg(s.height)
                           .arg(valid ? "Valid" : "Invalid"));
        return valid;
    }

    // Logs what the destruction counted.
    void CommitDestroy()
    {
        if (uiBufferCount == 0)
            return;
        ToolLog::Write(QString("CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> %1 Buffer destroyed (%2).")
                           .arg(uiBufferCount)
                           .arg(GUI::CreateMemorySizeString((unsigned long)uiMemorySize)));
    }

    // Crops every buffer; the rectangle's bottom and right edges are exclusive.
    void tCrop(const Helper::CRect& rect)
    {
        if (!bCreated)
            return;
        const Helper::CRect inc(QPoint(rect.left(), rect.top()), QPoint(rect.right() - 1, rect.bottom() - 1));
        if (!inc.IsGreater(Helper::CSize(0, 0)))
            throw Helper::CExceptionInvalidParameter();
        ToolLog::Write(QString("CSePa_BufferContainer::Crop() -> TL = %1/%2   BR = %3/%4")
                           .arg(inc.top())
                           .arg(inc.left())
                           .arg(inc.bottom())
                           .arg(inc.right()));
        RunGeometry(eTASK_CROP, inc, Helper::CSize(inc.width(), inc.height()));
    }
    void tRotateRight() { RunTurn(eTASK_ROTATE_RIGHT); }
    void tRotateLeft() { RunTurn(eTASK_ROTATE_LEFT); }
    void tFlip() { RunTurn(eTASK_FLIP); }
    void tMirror() { RunTurn(eTASK_MIRROR); }

    // One buffer's step: an occupied target gets the transformed samples, any
    // other target that has memory becomes zeros at the work buffer's size.
    void tPerformTask(ETask task, const Helper::CRect& rect, T_BUFFER& work, T_BUFFER& target)
    {
        bool performed = false;
        if (target.IsOccupied()) {
            ToolLog::Write("CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied -> Performing task.");
            if (target.IsValid())
                performed = Transform(task, rect, work, target);
        }
        if (target.HasMemory()) {
            target.Destroy();
            if (work.width < 1 || work.height < 1)
                throw Helper::CExceptionInvalidParameter();
            target.Create(Helper::CSize(work.width, work.height));
        }
        // Both hold at least the image's samples: the work buffer may be larger
        // when it kept memory from an interrupted operation.
        const uint64_t n = work.Samples();
        if (performed && n == target.Samples() && n <= work.count && n <= target.count)
            std::memcpy(target.data, work.data, size_t(n) * sizeof(*target.data));
    }

protected:
    ~CSePa_BufferContainer() = default;

    virtual void tPerformCrop(const Helper::CRect& rect, T_BUFFER& work) = 0;
    virtual void tPerformMirror(T_BUFFER& work) = 0;
    virtual void tPerformFlip(T_BUFFER& work) = 0;
    virtual void tPerformRotateLeft(T_BUFFER& work) = 0;
    virtual void tPerformRotateRight(T_BUFFER& work) = 0;

    // Creation and destruction bookkeeping of the derived containers.
    void BeginBookkeeping()
    {
        bCreated = false;
        size = Helper::CSize();
        uiBufferCount = 0;
        uiMemorySize = 0;
    }
    // Sizes one buffer (grow-only, new memory zeroed) and empties its record.
    void tCreateBuffer(T_BUFFER& b, const Helper::CSize& s)
    {
        b.Create(s);
        b.pParam->Reset();
        Count(b);
    }
    void DestroyBuffer(T_BUFFER& b)
    {
        if (!b.HasMemory())
            return;
        Count(b);
        b.Destroy();
        b.pParam->Reset();
    }

    // Reads the listed buffers in one batch. A failed batch is read again entry
    // by entry, so a missing or short file costs only its own buffer: those
    // buffers are returned, the others keep what they read.
    QList<T_BUFFER*> tLoadListed()
    {
        QList<T_BUFFER*> failed;
        if (io.m_vIOParam.isEmpty())
            return failed;
        io.tSetUpIOBuffer();
        try {
            io.tLoadIOBuffer();
            return failed;
        } catch (const Helper::CExceptionIOFailure&) {
        }
        const auto entries = io.m_vIOParam;
        for (const auto& entry : entries) {
            io.m_vIOParam.clear();
            io.m_vIOParam.append(entry);
            try {
                io.tSetUpIOBuffer();
                io.tLoadIOBuffer();
            } catch (const Helper::CExceptionIOFailure&) {
                failed.append(entry.pBuffer);
            }
        }
        io.m_vIOParam = entries;
        return failed;
    }

    // A stored size is trusted only when its samples fit a buffer and it is no
    // larger than the document it belongs to.
    static bool IsStoredSizeAcceptable(const Helper::CSize& stored, const Helper::CSize& document)
    {
        const uint64_t n = uint64_t(uint32_t(stored.width)) * uint64_t(uint32_t(stored.height)) *
                           uint64_t(T_BUFFER::Channels());
        return stored.width >= 1 && stored.height >= 1 && n <= uint64_t(UINT32_MAX) &&
               stored.width <= document.width && stored.height <= document.height;
    }

private:
    void Count(const T_BUFFER& b)
    {
        ++uiBufferCount;
        uiMemorySize += uint64_t(b.count) * 2;
    }

    void RunTurn(ETask task)
    {
        if (!bCreated)
            return;
        if (size.width < 1 || size.height < 1)
            throw Helper::CExceptionInvalidParameter();
        const bool turns = task == eTASK_ROTATE_LEFT || task == eTASK_ROTATE_RIGHT;
        RunGeometry(task, Helper::CRect(), turns ? Helper::CSize(size.height, size.width) : size);
    }

    void RunGeometry(ETask task, const Helper::CRect& rect, const Helper::CSize& newSize)
    {
        bufWork.Create(newSize);
        bufWork.pParam->Reset();
        switch (task) {
        case eTASK_CROP: tPerformCrop(rect, bufWork); break;
        case eTASK_MIRROR: tPerformMirror(bufWork); break;
        case eTASK_FLIP: tPerformFlip(bufWork); break;
        case eTASK_ROTATE_LEFT: tPerformRotateLeft(bufWork); break;
        case eTASK_ROTATE_RIGHT: tPerformRotateRight(bufWork); break;
        }
        bufWork.Destroy();
        bufWork.pParam->Reset();
        if (task == eTASK_CROP || task == eTASK_ROTATE_LEFT || task == eTASK_ROTATE_RIGHT)
            size = newSize;
    }

    // Fills the work buffer from the target by the task's rule; false when the
    // sizes do not fit the task.
    static bool Transform(ETask task, const Helper::CRect& r, T_BUFFER& work, const T_BUFFER& src)
    {
        constexpr int N = T_BUFFER::Channels();
        const int W = src.width, H = src.height, w = work.width, h = work.height;
        const auto at = [](const T_BUFFER& b, int x, int y) { return (size_t(y) * size_t(b.width) + size_t(x)) * N; };
        const auto move = [&](int x, int y, int tx, int ty) {
            std::memcpy(work.data + at(work, tx, ty), src.data + at(src, x, y), N * sizeof(*work.data));
        };
        switch (task) {
        case eTASK_CROP:
            if (w != r.width() || h != r.height() || r.top() < 0 || r.left() < 0 || r.bottom() >= H || r.right() >= W)
                return false;
            for (int j = 0; j < h; ++j)
                std::memcpy(work.data + at(work, 0, j), src.data + at(src, r.left(), r.top() + j),
                            size_t(w) * N * sizeof(*work.data));
            return true;
        case eTASK_MIRROR:
        case eTASK_FLIP:
            if (w != W || h != H)
                return false;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    task == eTASK_MIRROR ? move(x, y, W - 1 - x, y) : move(x, y, x, H - 1 - y);
            return true;
        case eTASK_ROTATE_LEFT:
        case eTASK_ROTATE_RIGHT:
            if (w != H || h != W)
                return false;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    task == eTASK_ROTATE_LEFT ? move(x, y, y, W - 1 - x) : move(x, y, H - 1 - y, x);
            return true;
        }
        return false;
    }
};
