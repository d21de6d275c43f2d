// Damaged picture data through the document controller's open road: whatever a
// decoder makes of a file whose strips, rows or chunks are broken or missing, the
// user reads the damaged-file text naming the file in a message box on the screen,
// never a silent open. The boxes are the program's own (the real prompter), read
// while they are up and closed by their button.
#include "test_documents_fixture.h"

#include "pipeline/imagegate.h"
#include "pipeline/imageloader.h"
#include "support/craftedimages.h"
#include "support/damaged_files.h"
#include "support/modal_polls.h"
#include "widgets/hdrdialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <functional>

using namespace DocTest;

namespace {

class DocumentsDamaged : public DocumentsTest {
protected:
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

    // The real boxes, over no window (as at the program's start).
    Documents::CWidgetPrompter screen{nullptr, {}};
    Documents::CDocumentController shown{host, screen};
};

TEST_F(DocumentsDamaged, EveryDamagedPictureIsNamedWhenItOpens)
{
    using damaged::Noise;
    const QByteArray strip = damaged::SoundTiff(), png16 = damaged::Png16();
    const QByteArray exr = Noise(64, 64, FIF_EXR, EXR_FLOAT | EXR_NONE, FIT_RGBF);
    const QByteArray psd = crafted::Psd(64, 64);
    const QByteArray photo = damaged::Photo(), progressive = damaged::ProgressivePhoto();
    ASSERT_GT(photo.size(), 600 * 1024);
    ASSERT_GT(progressive.size(), 600 * 1024);
    const QString opened = Documents::CDocumentController::tr("Bilddaten beschädigt");
    const QString refused = Documents::CDocumentController::tr("Datei kann nicht geöffnet werden");
    std::vector<damaged::SFile> cases = damaged::EightDamaged();
    const std::vector<damaged::SFile> more = {
        {"cut 16 bit before its end.png", png16.left(png16.size() - 12), false, false},
        {"cut in its last block.exr", exr.left(exr.size() - 100), false, false},
        {"cut.psd", psd.left(psd.size() * 2 / 3), false, false},
        // The trial's case: the first 300 kB of the baseline photo.
        {"cut photo.jpg", photo.left(300 * 1024), true, true},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Work(c.name);
        const QString text = c.cutOff ? ImageGate::CutOffText() : ImageLoading::DamagedImageText();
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
            EXPECT_TRUE(boxes[0].contains(QDir::toNativeSeparators(path) + ": " + text)) << boxes[0].toStdString();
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
        progress.Clear();
        const QStringList boxes = BoxesOnScreen([&] { shown.LoadImage(path, true); });
        ASSERT_NE(host.Series(), nullptr);
        EXPECT_EQ(host.Series()->m_vecExposures.size(), 1);
        EXPECT_TRUE(progress.Errors().isEmpty()) << progress.Errors().join("\n").toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join("\n").toStdString();
    }
}

TEST_F(DocumentsDamaged, ASeriesNamesEachDamagedPictureInOneBox)
{
    const QByteArray strip = damaged::SoundTiff();
    const QString whole = Work("ganz.tif"), lzw = Work("lzw garbage.tif"), huge = Work("huge strip byte count.tif");
    ASSERT_TRUE(WriteText(whole, strip));
    ASSERT_TRUE(WriteText(lzw, crafted::TiffStrip(64, 64, 5, crafted::Garbage(2000))));
    ASSERT_TRUE(WriteText(huge, damaged::HugeStripCount(strip)));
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
