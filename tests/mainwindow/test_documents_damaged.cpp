// Damaged picture data through the document controller's open road: whatever a
// decoder makes of a file whose strips, rows or chunks are broken or missing, the
// user reads the damaged-file text naming the file, never a silent open.
#include "test_documents_fixture.h"

#include "pipeline/imagegate.h"
#include "pipeline/imageloader.h"
#include "support/craftedimages.h"

#include <cstring>

using namespace DocTest;

namespace {

class DocumentsDamaged : public DocumentsTest {
protected:
    // A w x h picture of noise (no encoder shrinks it much) saved in `format`, as bytes.
    QByteArray Noise(int w, int h, FREE_IMAGE_FORMAT format, int flags = 0, FREE_IMAGE_TYPE type = FIT_BITMAP)
    {
        FIBITMAP* b = type == FIT_BITMAP ? FreeImage_Allocate(w, h, 24) : FreeImage_AllocateT(type, w, h);
        if (!b)
            return {};
        const unsigned pitch = FreeImage_GetPitch(b);
        const QByteArray noise = crafted::Garbage(qsizetype(pitch) * h, uint32_t(w));
        for (int y = 0; y < h; ++y)
            std::memcpy(FreeImage_GetScanLine(b, y), noise.constData() + qsizetype(y) * pitch, pitch);
        if (type == FIT_RGBF) // finite values only
            for (int y = 0; y < h; ++y) {
                auto* row = reinterpret_cast<float*>(FreeImage_GetScanLine(b, y));
                for (int i = 0; i < 3 * w; ++i)
                    row[i] = float(uint8_t(noise[qsizetype(y) * pitch + i])) / 64.0f;
            }
        const QString path = Work("encoded.bin");
        const bool saved = FreeImage_Save(format, b, QFile::encodeName(path).constData(), flags) != FALSE;
        FreeImage_Unload(b);
        EXPECT_TRUE(saved);
        const QByteArray bytes = ReadAll(path);
        QFile::remove(path);
        return bytes;
    }
};

TEST_F(DocumentsDamaged, EveryDamagedPictureIsNamedWhenItOpens)
{
    const QByteArray strip = crafted::Tiff(64, 64, 64 * 64);
    const QByteArray png16 = Noise(64, 64, FIF_PNG, 0, FIT_RGB16);
    const QByteArray exr = Noise(64, 64, FIF_EXR, EXR_FLOAT | EXR_NONE, FIT_RGBF);
    const QByteArray psd = crafted::Psd(64, 64);
    // The trial's case: the first 300 kB of a photo of 4 megapixels.
    const QByteArray photo = Noise(2304, 1728, FIF_JPEG, JPEG_QUALITYNORMAL);
    ASSERT_GT(photo.size(), 600 * 1024);
    const QString damaged = ImageLoading::DamagedImageText();
    const struct {
        const char* file;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"strip past the end.tif", strip.left(strip.size() - 64 * 40), damaged},
        {"lzw garbage.tif", crafted::TiffStrip(64, 64, 5, crafted::Garbage(2000)), damaged},
        {"deflate garbage.tif", crafted::TiffStrip(64, 64, 8, crafted::Garbage(2000)), damaged},
        {"jpeg garbage.tif", crafted::TiffStrip(64, 64, 7, crafted::Garbage(2000)), damaged},
        {"cut 16 bit.png", png16.left(png16.size() / 2), damaged},
        {"cut in its last block.exr", exr.left(exr.size() - 100), damaged},
        {"cut.psd", psd.left(psd.size() * 2 / 3), damaged},
        {"cut photo.jpg", photo.left(300 * 1024), ImageGate::CutOffText()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = Work(c.file);
        ASSERT_TRUE(WriteText(path, c.bytes));
        progress.lines.clear();
        progress.errors.clear();
        prompter.boxes.clear();
        controller.LoadImage(path, true);
        // Refused files are named in the box; those that open with parts missing, in the log.
        const QString named = QString::fromLatin1(c.file) + ": " + c.text;
        bool told = progress.errors.join("\n").contains(named);
        for (const ScriptedPrompter::Box& box : prompter.boxes)
            told = told || box.text.contains(named);
        EXPECT_TRUE(told) << progress.lines.join("\n").toStdString();
    }
    // A sound file of each kind opens without a word.
    const struct {
        const char* file;
        QByteArray bytes;
    } sound[] = {{"ganz.tif", strip}, {"ganz.png", png16}, {"ganz.exr", exr}, {"ganz.psd", psd}};
    for (const auto& c : sound) {
        SCOPED_TRACE(c.file);
        const QString path = Work(c.file);
        ASSERT_TRUE(WriteText(path, c.bytes));
        progress.errors.clear();
        prompter.boxes.clear();
        controller.LoadImage(path, true);
        ASSERT_NE(host.Series(), nullptr);
        EXPECT_EQ(host.Series()->m_vecExposures.size(), 1);
        EXPECT_TRUE(progress.errors.isEmpty()) << progress.errors.join("\n").toStdString();
        EXPECT_TRUE(prompter.boxes.empty());
    }
}

} // namespace
