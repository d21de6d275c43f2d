// Damaged picture data through the document controller's open road: whatever a
// decoder makes of a file whose strips, rows or chunks are broken or missing, the
// user reads the damaged-file text naming the file in a message box on the screen,
// never a silent open. The boxes are the program's own (the real prompter), read
// while they are up and closed by their button.
#include "test_documents_fixture.h"

#include "pipeline/imagegate.h"
#include "pipeline/imageloader.h"
#include "support/craftedimages.h"
#include "support/modal_polls.h"
#include "widgets/hdrdialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtEndian>
#include <cstring>
#include <functional>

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

    // The message boxes that came up on the screen while `load` ran, as "title|text",
    // each closed by its button once read.
    QStringList BoxesOnScreen(const std::function<void()>& load)
    {
        QStringList seen;
        QPointer<QMessageBox> last;
        testsupport::ModalPolls polls;
        polls.WhenModal([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == last || box->buttons().isEmpty())
                return false;
            last = box;
            seen << box->windowTitle() + "|" + box->text();
            box->buttons().first()->click();
            return false;
        });
        load();
        polls.Clear();
        return seen;
    }

    // Closes the open document without a question, so the next load starts afresh.
    void CloseDocument()
    {
        CExposureSeries* series = host.Series();
        host.SetSeries(nullptr);
        delete series;
    }

    // A TIFF like `tiff` (crafted::Tiff) whose strip byte count claims a gigabyte.
    static QByteArray HugeStripCount(QByteArray tiff)
    {
        constexpr int kStripBytesValue = 8 + 2 + 8 * 12 + 8; // the ninth entry's value
        qToLittleEndian<quint32>(0x40000000u, tiff.data() + kStripBytesValue);
        return tiff;
    }

    // The real boxes, over no window (as at the program's start).
    Documents::CWidgetPrompter screen{nullptr, {}};
    Documents::CDocumentController shown{host, screen};
};

TEST_F(DocumentsDamaged, EveryDamagedPictureIsNamedWhenItOpens)
{
    const QByteArray strip = crafted::Tiff(64, 64, 64 * 64);
    const QByteArray png16 = Noise(64, 64, FIF_PNG, 0, FIT_RGB16);
    const QByteArray exr = Noise(64, 64, FIF_EXR, EXR_FLOAT | EXR_NONE, FIT_RGBF);
    const QByteArray psd = crafted::Psd(64, 64);
    // Photos of 4 megapixels, baseline and progressive.
    const QByteArray photo = Noise(2304, 1728, FIF_JPEG, JPEG_QUALITYNORMAL);
    const QByteArray progressive = Noise(2304, 1728, FIF_JPEG, JPEG_QUALITYNORMAL | JPEG_PROGRESSIVE);
    ASSERT_GT(photo.size(), 600 * 1024);
    ASSERT_GT(progressive.size(), 600 * 1024);
    const QString damaged = ImageLoading::DamagedImageText();
    const QString opened = Documents::CDocumentController::tr("Bilddaten beschädigt");
    const QString refused = Documents::CDocumentController::tr("Datei kann nicht geöffnet werden");
    const struct {
        const char* file;
        QByteArray bytes;
        QString text;
        bool opens; // the picture opens with parts missing; else it is refused
    } cases[] = {
        {"strip past the end.tif", strip.left(strip.size() - 64 * 40), damaged, true},
        {"lzw garbage.tif", crafted::TiffStrip(64, 64, 5, crafted::Garbage(2000)), damaged, true},
        {"deflate garbage.tif", crafted::TiffStrip(64, 64, 8, crafted::Garbage(2000)), damaged, true},
        {"jpeg garbage.tif", crafted::TiffStrip(64, 64, 7, crafted::Garbage(2000)), damaged, true},
        {"huge strip byte count.tif", HugeStripCount(strip), damaged, true},
        {"cut 16 bit.png", png16.left(png16.size() / 2), damaged, false},
        {"cut 16 bit before its end.png", png16.left(png16.size() - 12), damaged, false},
        {"cut in its last block.exr", exr.left(exr.size() - 100), damaged, false},
        {"cut.psd", psd.left(psd.size() * 2 / 3), damaged, false},
        // The trial's case: the first 300 kB of the photo; and the photo cut to a third.
        {"cut photo.jpg", photo.left(300 * 1024), ImageGate::CutOffText(), true},
        {"cut to a third.jpg", photo.left(photo.size() / 3), ImageGate::CutOffText(), true},
        {"cut progressive.jpg", progressive.left(300 * 1024), ImageGate::CutOffText(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = Work(c.file);
        ASSERT_TRUE(WriteText(path, c.bytes));
        CloseDocument();
        // The menu's road and the command line's (at the start and later) end in the same load.
        for (const bool commandLine : {false, true}) {
            SCOPED_TRACE(commandLine ? "command line" : "menu");
            const QStringList boxes = BoxesOnScreen([&] {
                if (commandLine)
                    shown.InterpretReceivedMessage(path, true);
                else
                    shown.LoadImage(path, true);
            });
            ASSERT_EQ(boxes.size(), 1) << boxes.join("\n").toStdString();
            EXPECT_TRUE(boxes[0].startsWith((c.opens ? opened : refused) + "|")) << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].contains(QDir::toNativeSeparators(path) + ": " + c.text)) << boxes[0].toStdString();
            // What opens stays open with the picture as it loaded; a refused file leaves no document.
            if (c.opens) {
                ASSERT_NE(host.Series(), nullptr);
                EXPECT_EQ(host.Series()->m_vecExposures.size(), 1);
            } else {
                EXPECT_EQ(host.Series(), nullptr);
            }
            CloseDocument();
        }
    }
    // A sound file of each kind opens without a word, on the screen or in the log.
    const struct {
        const char* file;
        QByteArray bytes;
    } sound[] = {{"ganz.tif", strip}, {"ganz.png", png16}, {"ganz.exr", exr}, {"ganz.psd", psd}, {"ganz.jpg", photo},
                 {"ganz progressiv.jpg", progressive}};
    for (const auto& c : sound) {
        SCOPED_TRACE(c.file);
        const QString path = Work(c.file);
        ASSERT_TRUE(WriteText(path, c.bytes));
        CloseDocument();
        progress.errors.clear();
        const QStringList boxes = BoxesOnScreen([&] { shown.LoadImage(path, true); });
        ASSERT_NE(host.Series(), nullptr);
        EXPECT_EQ(host.Series()->m_vecExposures.size(), 1);
        EXPECT_TRUE(progress.errors.isEmpty()) << progress.errors.join("\n").toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join("\n").toStdString();
    }
}

TEST_F(DocumentsDamaged, ASeriesNamesEachDamagedPictureInOneBox)
{
    const QByteArray strip = crafted::Tiff(64, 64, 64 * 64);
    const QString whole = Work("ganz.tif"), lzw = Work("lzw garbage.tif"), huge = Work("huge strip byte count.tif");
    ASSERT_TRUE(WriteText(whole, strip));
    ASSERT_TRUE(WriteText(lzw, crafted::TiffStrip(64, 64, 5, crafted::Garbage(2000))));
    ASSERT_TRUE(WriteText(huge, HugeStripCount(strip)));
    const QStringList boxes = BoxesOnScreen([&] { shown.LoadExposureLatitude({whole, lzw, huge}, true); });
    ASSERT_EQ(boxes.size(), 1) << boxes.join("\n").toStdString();
    const QString& box = boxes[0];
    EXPECT_TRUE(box.startsWith(Documents::CDocumentController::tr("Bilddaten beschädigt") + "|")) << box.toStdString();
    EXPECT_TRUE(box.contains(Documents::CDocumentController::tr(
        "Diese Dateien wurden geöffnet, ihre Bilddaten sind aber beschädigt:")));
    const QString damaged = ImageLoading::DamagedImageText();
    EXPECT_TRUE(box.contains(QDir::toNativeSeparators(lzw) + ": " + damaged)) << box.toStdString();
    EXPECT_TRUE(box.contains(QDir::toNativeSeparators(huge) + ": " + damaged)) << box.toStdString();
    EXPECT_FALSE(box.contains(QDir::toNativeSeparators(whole))) << box.toStdString();
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 3);
    // The program goes on: a sound photo opens after the box, without one of its own.
    CloseDocument();
    EXPECT_TRUE(BoxesOnScreen([&] { shown.LoadImage(whole, true); }).isEmpty());
    ASSERT_NE(host.Series(), nullptr);
    EXPECT_EQ(host.Series()->m_vecExposures.size(), 1);
}

} // namespace
