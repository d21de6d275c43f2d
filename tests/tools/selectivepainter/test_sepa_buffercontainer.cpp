// The shared part of the selective painter's containers, driven through a
// small container of three buffers: geometry operations on every buffer at
// once, what happens to occupied, empty and memoryless buffers, the size
// guards, the log lines and the batch set-up.
#include "tools/selectivepainter/sepa_buffercontainer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Helper::CRect;
using Helper::CSize;

// Three buffers: two created with the container, a third only on request.
template <typename B>
class ThreeBuffers : public CSePa_BufferContainer<B> {
public:
    using Base = CSePa_BufferContainer<B>;
    B a{SSePa_ParamBase::ePARAM_MASK_STANDARD, 0};
    B b{SSePa_ParamBase::ePARAM_MASK_STANDARD, 1};
    B c{SSePa_ParamBase::ePARAM_MASK_STANDARD, 2};

    ThreeBuffers() = default;
    // The order is fixed: bookkeeping starts first, then the buffers, and SetCreated comes last.
    // When tCreateBuffer throws, SetCreated is never reached and the container still counts as not
    // created.
    void tCreate(const CSize& s, bool third = false)
    {
        this->BeginBookkeeping();
        this->tCreateBuffer(a, s);
        this->tCreateBuffer(b, s);
        if (third)
            this->tCreateBuffer(c, s);
        this->SetCreated(s);
    }
    void Destroy()
    {
        this->BeginBookkeeping();
        // All three are passed on, even c when it was never given memory, so a caller need not
        // remember how tCreate was called.
        for (B* x : {&a, &b, &c})
            this->DestroyBuffer(*x);
        this->CommitDestroy();
    }

protected:
    // One work buffer serves the three buffers in turn, so a task may leave nothing in it that the
    // next buffer depends on.
    void Each(typename Base::ETask t, const CRect& r, B& work)
    {
        for (B* x : {&a, &b, &c})
            this->tPerformTask(t, r, work, *x);
    }
    // Crop alone has a rectangle to hand on; the other four tasks pass a default one to fill the
    // parameter.
    void tPerformCrop(const CRect& r, B& work) override { Each(Base::eTASK_CROP, r, work); }
    void tPerformMirror(B& work) override { Each(Base::eTASK_MIRROR, CRect(), work); }
    void tPerformFlip(B& work) override { Each(Base::eTASK_FLIP, CRect(), work); }
    void tPerformRotateLeft(B& work) override { Each(Base::eTASK_ROTATE_LEFT, CRect(), work); }
    void tPerformRotateRight(B& work) override { Each(Base::eTASK_ROTATE_RIGHT, CRect(), work); }
};

using Images = ThreeBuffers<TSePa_ImageBuffer>;
using Masks = ThreeBuffers<TSePa_MaskBuffer>;

// Each sample numbered from 1, so every pixel and channel is distinct.
template <typename B>
void number(B& buf)
{
    // The cast would wrap above 65535. The largest buffer numbered here has 5 x 3 x 3 = 45
    // samples, so the values stay distinct and none is zero, which keeps them apart from an
    // emptied buffer.
    for (unsigned i = 0; i < buf.count; ++i)
        buf.data[i] = (unsigned short)(i + 1);
    // Without this mark an operation treats the buffer as empty and leaves zeros instead of moving
    // the samples.
    buf.pParam->bOccupied = true;
}

template <typename B>
std::vector<unsigned short> samples(const B& buf)
{
    // A copy, so that a later operation on the buffer cannot alter the values it is compared with.
    return std::vector<unsigned short>(buf.data, buf.data + buf.Samples());
}

TEST(SePaBufferContainer, NothingHappensBeforeCreation)
{
    Masks m;
    // The call has to return on the missing creation before the rectangle is judged, since an
    // empty rectangle throws once the container exists.
    EXPECT_NO_THROW(m.tCrop(CRect()));
    EXPECT_NO_THROW(m.tRotateRight());
    EXPECT_NO_THROW(m.tRotateLeft());
    EXPECT_NO_THROW(m.tFlip());
    EXPECT_NO_THROW(m.tMirror());
    EXPECT_FALSE(m.bCreated);
    EXPECT_EQ(m.size, CSize(0, 0));
    EXPECT_FALSE(m.a.HasMemory());
    EXPECT_FALSE(m.bufWork.HasMemory());
}

TEST(SePaBufferContainer, AnEmptyCropThrowsAndChangesNothing)
{
    testing::internal::CaptureStdout();
    Masks m;
    m.tCreate(CSize(4, 3));
    number(m.a);
    const auto before = samples(m.a);
    // Right equal to left: no column once the edges are exclusive.
    EXPECT_THROW(m.tCrop(CRect(QPoint(2, 0), QPoint(2, 3))), Helper::CExceptionInvalidParameter);
    EXPECT_EQ(m.size, CSize(4, 3));
    EXPECT_EQ(samples(m.a), before);
    testing::internal::GetCapturedStdout();
}

TEST(SePaBufferContainer, RotationsMovePixelsAndSwapTheSize)
{
    testing::internal::CaptureStdout();
    // Three samples per pixel, row by row, using the buffer's current width: after a rotation to 2
    // x 3, pixel (1, 0) starts at sample 3 and pixel (0, 2) at sample 12.
    const auto pixel = [](const TSePa_ImageBuffer& b, int x, int y) {
        const size_t i = (size_t(y) * size_t(b.width) + size_t(x)) * 3;
        return std::vector<unsigned short>{b.data[i], b.data[i + 1], b.data[i + 2]};
    };
    const std::vector<unsigned short> origin{1, 2, 3};
    Images right;
    right.tCreate(CSize(3, 2));
    number(right.a);
    right.tRotateRight();
    EXPECT_EQ(right.size, CSize(2, 3));
    EXPECT_EQ(right.a.width, 2);
    EXPECT_EQ(right.a.height, 3);
    // Turned right, the top left pixel lands in the top right corner; turned left, it lands in the
    // bottom left one.
    EXPECT_EQ(pixel(right.a, 1, 0), origin);

    Images left;
    left.tCreate(CSize(3, 2));
    number(left.a);
    left.tRotateLeft();
    EXPECT_EQ(pixel(left.a, 0, 2), origin);
    // The work buffer gives its memory back when the operation ends.
    EXPECT_FALSE(left.bufWork.HasMemory());
    testing::internal::GetCapturedStdout();
}

TEST(SePaBufferContainer, PairsOfOperationsAreIdentities)
{
    testing::internal::CaptureStdout();
    using Op = void (Images::*)();
    const std::pair<Op, Op> pairs[] = {{&Images::tFlip, &Images::tFlip},
                                       {&Images::tMirror, &Images::tMirror},
                                       {&Images::tRotateLeft, &Images::tRotateRight}};
    for (const auto& [first, second] : pairs) {
        Images m;
        // Unequal edges show a size that was not swapped back, and odd ones include a middle row
        // and column that stay in place.
        m.tCreate(CSize(5, 3));
        number(m.a);
        const auto before = samples(m.a);
        (m.*first)();
        // Guards against two operations that do nothing, which would also pass as an identity.
        EXPECT_NE(samples(m.a), before);
        (m.*second)();
        EXPECT_EQ(m.size, CSize(5, 3));
        EXPECT_EQ(samples(m.a), before);
        EXPECT_TRUE(m.a.IsOccupied());
    }
    testing::internal::GetCapturedStdout();
}

TEST(SePaBufferContainer, CropKeepsTheRectangleAndEmptiesUnoccupiedBuffers)
{
    testing::internal::CaptureStdout();
    // Opened before the container is created, so that the lines of the creation are caught as
    // well.
    ToolLog::CCapture log;
    Masks m;
    m.tCreate(CSize(4, 3));
    number(m.a);           // 1..12, row by row
    m.b.data[0] = 99;      // painted into, but not occupied: counts as empty
    // Columns 1..2, rows 1..2 (bottom and right exclusive).
    m.tCrop(CRect(QPoint(1, 1), QPoint(3, 3)));
    EXPECT_EQ(m.size, CSize(2, 2));
    // The value at column x and row y is y * 4 + x + 1, so (1, 1) holds 6 and (2, 2) holds 11.
    EXPECT_EQ(samples(m.a), (std::vector<unsigned short>{6, 7, 10, 11}));
    // Four zeros for the new 2 x 2 area: an unoccupied buffer follows the new size although there
    // is nothing to move.
    EXPECT_EQ(samples(m.b), (std::vector<unsigned short>(4, 0)));
    EXPECT_EQ(m.b.width, 2);
    EXPECT_FALSE(m.b.IsOccupied());
    EXPECT_FALSE(m.c.HasMemory());  // a buffer without memory stays without
    // The log names the last column and row kept, so the exclusive corner 3/3 is printed as 2/2.
    EXPECT_TRUE(log.Lines().contains("CSePa_BufferContainer::Crop() -> TL = 1/1   BR = 2/2"));
    // The whole area keeps everything; a rectangle reaching outside the
    // buffers performs nothing, and the occupied buffer becomes zeros.
    m.tCrop(CRect(QPoint(0, 0), QPoint(2, 2)));
    EXPECT_EQ(samples(m.a), (std::vector<unsigned short>{6, 7, 10, 11}));
    m.tCrop(CRect(QPoint(1, 1), QPoint(3, 3)));
    EXPECT_EQ(m.size, CSize(2, 2));
    EXPECT_EQ(samples(m.a), (std::vector<unsigned short>(4, 0)));
    testing::internal::GetCapturedStdout();
}

TEST(SePaBufferContainer, BookkeepingLines)
{
    testing::internal::CaptureStdout();
    ToolLog::CCapture log;
    Masks m;
    m.tCreate(CSize(4, 3), true);
    EXPECT_EQ(m.uiBufferCount, 3u);
    // Three buffers of 4 x 3 samples at two bytes each make 72 bytes, which the log lines round
    // down to 0 MB.
    EXPECT_EQ(m.uiMemorySize, 3u * 12u * 2u);
    EXPECT_TRUE(m.IsBufferValid(m.a, CSize(4, 3)));
    // Also 12 samples, yet refused: width and height are compared, not the count. Each of these
    // two calls adds a line to the log checked below.
    EXPECT_FALSE(m.IsBufferValid(m.a, CSize(3, 4)));
    m.Destroy();
    EXPECT_FALSE(m.bCreated);
    EXPECT_FALSE(m.a.HasMemory());
    m.Destroy();  // nothing left: no line
    // The whole list is compared in order, so an extra line, such as one from the second Destroy,
    // fails the test.
    EXPECT_EQ(log.Lines(),
              (QStringList{"CSePa_BufferContainer::SetCreated() -> 3 Buffer created (4/3 = 0 MB).",
                           "CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( 4 / 3 ) - Requested "
                           "size: ( 4 / 3 ) -> Valid",
                           "CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( 4 / 3 ) - Requested "
                           "size: ( 3 / 4 ) -> Invalid",
                           "CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> 3 Buffer destroyed (0 MB)."}));
    testing::internal::GetCapturedStdout();
}

TEST(SePaBufferContainer, SizesWhoseSampleCountOverflowsAreRefused)
{
    testing::internal::CaptureStdout();
    // 50000 x 30000 x 3 samples do not fit a 32-bit count.
    Images m;
    // The product is 4,500,000,000; wrapped to 32 bits it would be 205,032,704, and a far too
    // small buffer would pass for the full size.
    EXPECT_THROW(m.tCreate(CSize(50000, 30000)), Helper::CExceptionInvalidParameter);
    EXPECT_FALSE(m.a.HasMemory());
    EXPECT_FALSE(m.bCreated);
    EXPECT_THROW(m.tCreate(CSize(0, 3)), Helper::CExceptionInvalidParameter);
    testing::internal::GetCapturedStdout();
}

TEST(SePaBufferContainer, BatchSetUpListsEveryEntry)
{
    testing::internal::CaptureStdout();
    Images m;
    // A batch without entries is an error, not an empty success.
    EXPECT_THROW(m.io.tSetUpIOBuffer(), Helper::CExceptionIOFailure);
    m.tCreate(CSize(3, 2));
    m.io.m_vIOParam.append({"a.dat", &m.a});
    // The third buffer was not requested, so this entry has no memory. It must still be listed,
    // with a null address and a size of 0.
    m.io.m_vIOParam.append({"c.dat", &m.c});
    testing::internal::GetCapturedStdout();
    // Only one capture of stdout can be active at a time, so the first is ended before this one
    // collects the set-up's output alone.
    testing::internal::CaptureStdout();
    m.io.tSetUpIOBuffer();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(m.io.m_names.size(), 2);
    EXPECT_EQ(m.io.m_buffers[0], reinterpret_cast<unsigned char*>(m.a.data));
    EXPECT_EQ(m.io.m_buffers[1], nullptr);
    // Three channels of two bytes each.
    EXPECT_EQ(m.io.m_bytesPerPixel[0], 6);
    EXPECT_NE(out.find("a.dat  0x" + QString::number(quintptr(m.a.data), 16).toStdString() + "   3   2   6\n"),
              std::string::npos);
    EXPECT_NE(out.find("c.dat  0x0   0   0   6\n"), std::string::npos);
    // A second set-up replaces the batch instead of adding to it.
    m.io.tSetUpIOBuffer();
    EXPECT_EQ(m.io.m_names.size(), 2);
}

} // namespace
