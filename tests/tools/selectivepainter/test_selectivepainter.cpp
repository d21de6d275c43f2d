// The selective painter dialog itself: its window size on a screen, its
// project folder written and read through the project registry (versions,
// a second save, a linked or missing folder, failures in one critical box),
// the geometry that moves masks and images together, emptying, the end of an
// editing run and its shortcuts.
#include "tools/selectivepainter/selectivepainter.h"

#include "app/ShortcutHelper.h"
#include "sepa_testsupport.h"
#include "support/engine_start.h"
#include "support/treesnapshot.h"
#include "tools/selectivepainter/sepa_imagecontainer.h"
#include "tools/selectivepainter/sepa_centralcontrols.h"
#include "tools/selectivepainter/sepa_maskcontainer.h"
#include "tools/selectivepainter/sepa_maskcontrols.h"
#include "tools/selectivepainter/sepa_maskdisplaycontrols.h"
#include "tools/selectivepainter/sepa_paintcontrols.h"
#include "tools/selectivepainter/sepa_painter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iostream>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

using D = CSePa_MaskDescription;
using Helper::CSize;

constexpr int kW = 6, kH = 4;

// A position-unique value, so any moved pixel shows where it came from.
unsigned short Value(int x, int y) { return (unsigned short)(1 + x + 10 * y); }

std::vector<unsigned short> Samples(const TSePa_MaskBuffer& b)
{
    return std::vector<unsigned short>(b.data, b.data + b.Samples());
}

// The painter's main window whose critical boxes are recorded; with
// `realBox` the program's own box is shown as well.
class DialogHost : public sepatest::PainterHost {
public:
    // Records first, so a test sees the text either way. By default the base class is not called,
    // because its modal box would wait for an answer that a test without an answering timer never
    // gives.
    void ShowCriticalError(const QString& title, const QString& text) override
    {
        criticals << title + ": " + text;
        if (realBox)
            ISePa_Host::ShowCriticalError(title, text);
    }
    QStringList criticals;
    bool realBox = false;
};

// The slot configuration, the buffer batch and the host are global registrations, installed by the
// members below and restored when they are destroyed. Dialogs are locals of the test bodies, so
// they live wholly inside that span.
class SelectivePainter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project registry's walks must reach this test's dialogs only.
        for (IProject* p : IProject::s_ppPtr)
            ASSERT_EQ(p, nullptr) << "a participant from another test is still registered";
        testsupport::StartEngineOnce();
        testing::internal::CaptureStdout();
        host_.SetImages(kW, kH);
        data_ = root_.filePath("data");
        ASSERT_TRUE(QDir().mkpath(data_));
    }
    void TearDown() override
    {
        const std::string log = testing::internal::GetCapturedStdout();
        if (HasFailure())
            std::cout << log;  // the failure messages went to the captured stream too
    }

    // Masks and images at the picture's size, as an editing run makes them.
    static void Fill(CSelectivePainter& d)
    {
        d.MaskContainer()->tCreateMasks(CSize(kW, kH));
        d.MaskContainer()->tInit();
        d.ImageContainer()->tCreateImages(CSize(kW, kH));
        d.ImageContainer()->tInit();
    }
    // Paints a mask with the position values (plus an offset) and marks it used.
    static void Paint(CSelectivePainter& d, unsigned int sub, unsigned short offset = 0)
    {
        // Values run from 1 to 36 at 6 x 4, so none is zero, and an offset of 100 keeps a second
        // mask's values, 101 to 136, apart from the first.
        TSePa_MaskBuffer* m = d.MaskContainer()->AccessMask(D(D::eTYPE_STANDARD, sub));
        for (int y = 0; y < m->height; ++y)
            for (int x = 0; x < m->width; ++x)
                m->data[y * m->width + x] = Value(x, y) + offset;
        // The flag, not the content, decides whether a save writes a file for the mask, so samples
        // painted without it would not be stored.
        m->pParam->bOccupied = true;
    }
    QString Folder() const { return CSelectivePainter::DirPath(data_); }
    // Hidden and system entries are listed too, so that a leftover such as a dangling link cannot
    // go unnoticed.
    QStringList Listing() const
    {
        return QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }
    bool Save()
    {
        QSettings project(root_.filePath("project.ini"), QSettings::IniFormat);
        return IProject::Save(project, data_);
    }
    void Load()
    {
        QSettings project(root_.filePath("project.ini"), QSettings::IniFormat);
        IProject::Load(project, data_);
    }

    sepatest::Slots slots_;
    sepatest::RealBufferHost buffers_;
    DialogHost host_;
    QTemporaryDir root_;
    QString data_;
};

// With a float factor of 0.9 the exact product for 10 is 8.99999976, which a float result rounds
// to 9; carried on in double it would be cut to 8. The row for 1 shows that fractions are cut and
// not rounded: 0.9 becomes 0.
TEST(SelectivePainterWindow, TakesNineTenthsOfTheScreenComputedInFloat)
{
    struct Case {
        QSize screen, window;
    } const cases[] = {
        {{1920, 1080}, {1728, 972}},
        {{800, 800}, {720, 720}},
        {{2560, 1440}, {2304, 1296}},
        {{1366, 768}, {1229, 691}},
        {{10, 10}, {9, 9}},
        {{1, 1}, {0, 0}},
        {{0, 0}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSelectivePainter::WindowSize(c.screen), c.window) << c.screen.width() << "x" << c.screen.height();
}

TEST(SelectivePainterWindow, IsAFixedWindowOnTheDefaultScreenAndAProjectParticipantWhileAlive)
{
    testing::internal::CaptureStdout();
    const QSize expected = CSelectivePainter::WindowSize(QGuiApplication::primaryScreen()->geometry().size());
    auto dialog = std::make_unique<CSelectivePainter>();
    // The registry holds IProject pointers, and the base part may lie at another address than the
    // dialog, so the converted pointer is kept. After the reset it is compared, not followed.
    IProject* participant = dialog.get();
    EXPECT_EQ(QSize(dialog->WindowWidth(), dialog->WindowHeight()), expected);
    EXPECT_EQ(dialog->minimumSize(), expected);
    EXPECT_EQ(dialog->maximumSize(), expected);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->windowTitle(), CSelectivePainter::tr("Selective Painter Window"));
    EXPECT_EQ(std::count(std::begin(IProject::s_ppPtr), std::end(IProject::s_ppPtr), participant), 1);
    EXPECT_FALSE(dialog->MaskContainer()->bCreated);
    dialog.reset();
    EXPECT_EQ(std::count(std::begin(IProject::s_ppPtr), std::end(IProject::s_ppPtr), participant), 0);
    testing::internal::GetCapturedStdout();
}

TEST_F(SelectivePainter, ASecondSaveLeavesOnlyItsOwnFilesAndTheRoundTripBringsThemBack)
{
    std::vector<unsigned short> blur;
    {
        // The scope ends the first dialog before the load, so what the second one holds comes from
        // the files alone.
        CSelectivePainter d;
        Fill(d);
        Paint(d, D::eSUB_ORIGINALBLEND);
        Paint(d, D::eSUB_BLUR, 100);
        ASSERT_TRUE(Save());
        ASSERT_TRUE(Listing().contains("StandardMask00.dat"));
        // What a user or an older save left beside the files.
        QFile stray(Folder() + "/notes.txt");
        ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
        stray.write("old");
        stray.close();
        ASSERT_TRUE(QDir(Folder()).mkdir("kept"));

        // The flag goes while the samples stay, so the second save has to delete
        // StandardMask00.dat left by the first and write slot 7 again without it.
        d.MaskContainer()->AccessMask(D(D::eTYPE_STANDARD, D::eSUB_ORIGINALBLEND))->pParam->bOccupied = false;
        blur = Samples(*d.MaskContainer()->AccessMask(D(D::eTYPE_STANDARD, D::eSUB_BLUR)));
        ASSERT_TRUE(Save());
    }
    EXPECT_EQ(Listing(), (QStringList{"SelectivePainter.ini", "StandardMask07.dat", "kept"}));
    QSettings ini(CSelectivePainter::SettingsFilepath(Folder()), QSettings::IniFormat);
    EXPECT_EQ(ini.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(ini.value("VersionMinor").toInt(), 3);
    // Nothing goes into the project's own settings.
    EXPECT_TRUE(QSettings(root_.filePath("project.ini"), QSettings::IniFormat).allKeys().isEmpty());

    CSelectivePainter d;
    Load();
    ASSERT_TRUE(d.MaskContainer()->bCreated);
    EXPECT_EQ(Samples(*d.MaskContainer()->AccessMask(D(D::eTYPE_STANDARD, D::eSUB_BLUR))), blur);
    EXPECT_FALSE(d.MaskContainer()->AccessMask(D(D::eTYPE_STANDARD, D::eSUB_ORIGINALBLEND))->IsOccupied());
    EXPECT_TRUE(d.ImageContainer()->bCreated);
    // The record is prepared for the caller at once.
    EXPECT_EQ(d.GetData().apusSTD_Mask[D::eSUB_BLUR],
              d.MaskContainer()->AccessMask(D(D::eTYPE_STANDARD, D::eSUB_BLUR))->data);
    EXPECT_TRUE(host_.criticals.isEmpty()) << host_.criticals.join('\n').toStdString();
}

TEST_F(SelectivePainter, OnlyDataVersionOneLoadsWhateverItsMinorNumber)
{
    {
        CSelectivePainter d;
        Fill(d);
        Paint(d, D::eSUB_BLUR);
        ASSERT_TRUE(Save());
    }
    struct Case {
        // An invalid QVariant stands for an absent key, which is removed below instead of written.
        // Major 1 is accepted with minor 3 or 7; 2, 0, no entry and text are refused.
        QVariant major, minor;
        bool loads;
    } const cases[] = {
        {1, 3, true}, {1, 7, true}, {2, 3, false}, {QVariant(), 3, false}, {0, 0, false}, {"x", 3, false},
    };
    for (const Case& c : cases) {
        {
            // The settings object has to be destroyed before Load, since its destructor writes the
            // changed keys to the file.
            QSettings ini(CSelectivePainter::SettingsFilepath(Folder()), QSettings::IniFormat);
            c.major.isValid() ? ini.setValue("VersionMajor", c.major) : ini.remove("VersionMajor");
            ini.setValue("VersionMinor", c.minor);
        }
        CSelectivePainter d;
        // The dialog starts created but unoccupied: a refused load then has something to clear,
        // and an occupied mask can come from the file alone.
        Fill(d);
        Load();
        EXPECT_EQ(d.MaskContainer()->bCreated, c.loads) << c.major.toString().toStdString();
        EXPECT_EQ(d.MaskContainer()->AccessMask(D(D::eTYPE_STANDARD, D::eSUB_BLUR))->IsOccupied(), c.loads);
        if (!c.loads) {
            EXPECT_FALSE(d.ImageContainer()->bCreated);
        }
    }
    EXPECT_TRUE(host_.criticals.isEmpty()) << host_.criticals.join('\n').toStdString();
}

TEST_F(SelectivePainter, AProjectWithoutItsFolderClearsSilently)
{
    CSelectivePainter d;
    Fill(d);
    Paint(d, D::eSUB_BLUR);
    Load();
    EXPECT_FALSE(d.MaskContainer()->bCreated);
    EXPECT_FALSE(d.ImageContainer()->bCreated);
    // The record hands out raw pointers into the containers, so a cleared container must leave
    // null here and not the address of released samples.
    EXPECT_EQ(d.GetData().apusSTD_Mask[D::eSUB_BLUR], nullptr);
    EXPECT_TRUE(host_.criticals.isEmpty());
}

TEST_F(SelectivePainter, AFifoUnderTheSettingsNameIsRefusedWithoutWaiting)
{
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // Opening a FIFO for reading normally blocks until a writer appears, so a load that simply
    // opened the settings file would hang here instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(CSelectivePainter::SettingsFilepath(Folder())).constData(), 0600), 0);
    CSelectivePainter d;
    Fill(d);
    Load();
    EXPECT_FALSE(d.MaskContainer()->bCreated);
    EXPECT_EQ(
        host_.criticals,
        QStringList{"Critical Error: A system error has occurred: System error: Failure during IO process detected.."});
}

TEST_F(SelectivePainter, ALinkedFolderIsNeitherEmptiedNorWrittenAndTheSaveFails)
{
    const QString elsewhere = root_.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QFile keep(elsewhere + "/keep.dat");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("precious");
    keep.close();
    // Folder() does not exist yet, so the link can take its name; emptying or writing through it
    // would land in `elsewhere`.
    ASSERT_TRUE(QFile::link(elsewhere, Folder()));

    CSelectivePainter d;
    Fill(d);
    Paint(d, D::eSUB_BLUR);
    EXPECT_FALSE(Save());
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files), QStringList{"keep.dat"});
    EXPECT_EQ(QFileInfo(elsewhere + "/keep.dat").size(), 8);
    // The dialog keeps its masks; the project writer reports the failed save.
    EXPECT_TRUE(d.MaskContainer()->bCreated);
    EXPECT_TRUE(host_.criticals.isEmpty());
}

TEST_F(SelectivePainter, ALinkInsideTheFolderGoesButItsTargetStays)
{
    const QString outside = root_.filePath("outside.ini");
    QFile target(outside);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("[General]\nuser=1\n");
    target.close();
    ASSERT_TRUE(QDir().mkpath(Folder()));
    // A settings file name that leads out of the folder must not be written through.
    ASSERT_TRUE(QFile::link(outside, CSelectivePainter::SettingsFilepath(Folder())));

    CSelectivePainter d;
    Fill(d);
    Paint(d, D::eSUB_BLUR);
    EXPECT_TRUE(Save());
    // The link has to be replaced by a real file. Reading the version through the path would not
    // show this, as it would also succeed through a link.
    EXPECT_FALSE(QFileInfo(CSelectivePainter::SettingsFilepath(Folder())).isSymLink());
    QFile check(outside);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("[General]\nuser=1\n"));
    EXPECT_EQ(
        QSettings(CSelectivePainter::SettingsFilepath(Folder()), QSettings::IniFormat).value("VersionMajor").toInt(),
        1);
}

// Links of every kind in the folder a save empties: each goes itself, and the
// folder outside stays byte for byte.
TEST_F(SelectivePainter, EmptyingTheFolderRemovesLinksOfEveryKindNeverTheirTargets)
{
    const QString outside = root_.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(outside + "/folder/sub"));
    // Each file holds its own name, so a changed or swapped content can show in the snapshot and
    // not just a deletion.
    for (const char* name : {"/folder/a.dat", "/folder/sub/b.dat", "/file.dat"}) {
        QFile f(outside + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
    }
    const testsupport::TreeSnapshot before = testsupport::Snapshot(outside.toStdString());
    // The link to root_ leads to a folder that contains the project folder itself, so following it
    // would reach both the outside tree and the folder being emptied. The last target does not
    // exist, so a check that follows links would overlook that link.
    const struct {
        const char* name;
        QString target;
    } kinds[] = {
        {"to a folder outside", outside + "/folder"},
        {"to a file outside", outside + "/file.dat"},
        {"to the folder above everything", root_.path()},
        {"leading nowhere", outside + "/none"},
    };
    CSelectivePainter d;
    Fill(d);
    Paint(d, D::eSUB_BLUR);
    ASSERT_TRUE(Save());
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // One name looks like the mask file of a slot this configuration leaves out, the other
        // like nothing the dialog writes; both must go. Since the save removes them, the next
        // round can create the same names again.
        for (const char* name : {"/StandardMask03.dat", "/stray"})
            ASSERT_TRUE(QFile::link(kind.target, Folder() + name));
        EXPECT_TRUE(Save());
        EXPECT_FALSE(QFileInfo(Folder() + "/StandardMask03.dat").isSymLink());
        EXPECT_FALSE(QFileInfo(Folder() + "/stray").isSymLink());
        EXPECT_EQ(testsupport::Snapshot(outside.toStdString()), before);
    }
    EXPECT_TRUE(host_.criticals.isEmpty()) << host_.criticals.join('\n').toStdString();
}

TEST_F(SelectivePainter, AFailedWriteIsReportedInOneBoxAndKeepsTheDialog)
{
    CSelectivePainter d;
    Fill(d);
    Paint(d, D::eSUB_BLUR);
    // A folder under the mask file's name: the buffer writer cannot create the file.
    ASSERT_TRUE(QDir().mkpath(Folder() + "/StandardMask07.dat"));
    // The obstacle survives the emptying because it is a folder, so the failure comes from writing
    // the mask. It has to show both in the result and in exactly one box.
    EXPECT_FALSE(Save());
    EXPECT_EQ(host_.criticals, QStringList{"Critical Error: A system error has occurred: System "
                                           "error: Failure during IO process detected.."});
    EXPECT_TRUE(d.MaskContainer()->bCreated);
}

TEST_F(SelectivePainter, AStoredSizeBeyondThePictureClearsAndShowsTheProgramsBox)
{
    {
        CSelectivePainter d;
        Fill(d);
        Paint(d, D::eSUB_BLUR);
        ASSERT_TRUE(Save());
    }
    // The stored masks are 6 x 4 and the picture is now 5 x 4, so they reach one column beyond it.
    host_.SetImages(kW - 1, kH);
    host_.realBox = true;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = -1;
    bool parentless = false;
    // Answered from inside the box's own loop.
    QTimer answer;
    // Load does not return while the box is open, but the box's own event loop still runs timers.
    // This one polls every 20 ms until a message box is the active modal widget, copies what has
    // to be checked, since the box is gone afterwards, and presses Ok to let Load go on.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        parentless = box->parentWidget() == nullptr;
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(20);

    CSelectivePainter d;
    Fill(d);
    Load();
    // The starting values of title, icon and buttons do not match the expected box, so these
    // checks also fail when none appeared.
    EXPECT_EQ(title, "Critical Error");
    EXPECT_EQ(text, "A system error has occurred: System error: Masks are not available..");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(parentless);
    EXPECT_FALSE(d.MaskContainer()->bCreated);
    EXPECT_FALSE(d.ImageContainer()->bCreated);
}

TEST_F(SelectivePainter, GeometryMovesMasksAndImagesTogether)
{
    using Op = std::function<void(CSelectivePainter&)>;
    using Map = std::function<QPoint(int, int)>; // new position → old position
    // `from` gives, for a position after the operation, where its sample was before. For
    // RotateRight the new top left comes from (0, 3), value 31; for RotateLeft from (5, 0), value
    // 6; for the crop from (1, 1), value 12.
    struct Case {
        const char* name;
        Op op;
        QSize size;
        Map from;
    } const cases[] = {
        {"RotateRight",
         [](CSelectivePainter& d) { d.RotateRight(); },
         {kH, kW},
         [](int x, int y) { return QPoint(y, kH - 1 - x); }},
        {"RotateLeft",
         [](CSelectivePainter& d) { d.RotateLeft(); },
         {kH, kW},
         [](int x, int y) { return QPoint(kW - 1 - y, x); }},
        {"Flip", [](CSelectivePainter& d) { d.Flip(); }, {kW, kH}, [](int x, int y) { return QPoint(x, kH - 1 - y); }},
        {"Mirror",
         [](CSelectivePainter& d) { d.Mirror(); },
         {kW, kH},
         [](int x, int y) { return QPoint(kW - 1 - x, y); }},
        // Right and bottom edges exclusive: columns 1..3, rows 1..2.
        {"Crop",
         [](CSelectivePainter& d) { d.Crop(Helper::CRect(QPoint(1, 1), QPoint(4, 3))); },
         {3, 2},
         [](int x, int y) { return QPoint(x + 1, y + 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSelectivePainter d;
        Fill(d);
        Paint(d, D::eSUB_BLUR);
        // The buffer object is expected to stay in place through the operation while its size and
        // data change, as this pointer is used again afterwards.
        TSePa_ImageBuffer* image = d.ImageContainer()->AccessCompositeImage(0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                image->data[(y * kW + x) * 3] = Value(x, y);
        // The position values sit in the first of each pixel's three samples, hence the factor 3
        // above. The flag marks the image as used, as Paint does for a mask.
        image->pParam->bOccupied = true;

        c.op(d);
        const TSePa_MaskBuffer* mask = d.MaskContainer()->AccessMask(D(D::eTYPE_STANDARD, D::eSUB_BLUR));
        ASSERT_EQ(QSize(mask->width, mask->height), c.size);
        ASSERT_EQ(QSize(image->width, image->height), c.size);
        for (int y = 0; y < c.size.height(); ++y)
            for (int x = 0; x < c.size.width(); ++x) {
                const QPoint o = c.from(x, y);
                EXPECT_EQ(mask->data[y * c.size.width() + x], Value(o.x(), o.y())) << x << "," << y;
                EXPECT_EQ(image->data[(y * c.size.width() + x) * 3], Value(o.x(), o.y())) << x << "," << y;
            }
        // The record follows the new size.
        EXPECT_EQ(d.GetData().apusSTD_Mask[D::eSUB_BLUR], mask->data);
        EXPECT_TRUE(host_.criticals.isEmpty());
    }
}

TEST_F(SelectivePainter, GeometryOnEmptyContainersChangesNothingAndABadCropClearsWithABox)
{
    CSelectivePainter d;
    d.RotateRight();
    d.RotateLeft();
    d.Flip();
    d.Mirror();
    d.Crop(Helper::CRect(QPoint(0, 0), QPoint(2, 2)));
    EXPECT_FALSE(d.MaskContainer()->bCreated);
    EXPECT_FALSE(d.ImageContainer()->bCreated);
    EXPECT_TRUE(host_.criticals.isEmpty());

    Fill(d);
    Paint(d, D::eSUB_BLUR);
    // The right and bottom edges are exclusive, so equal corners give a crop of 0 x 0. The error
    // clears both containers, not just one, so masks and images cannot end up with different
    // sizes.
    d.Crop(Helper::CRect(QPoint(2, 2), QPoint(2, 2)));
    EXPECT_EQ(host_.criticals, QStringList{"Critical Error: A system error has occurred: System "
                                           "error: Invalid parameter detected.."});
    EXPECT_FALSE(d.MaskContainer()->bCreated);
    EXPECT_FALSE(d.ImageContainer()->bCreated);
}

TEST_F(SelectivePainter, ARunStartsOnTheSourcePictureAndASecondRunKeepsThePaintedMasks)
{
    CSelectivePainter d;
    ASSERT_TRUE(d.Init());
    EXPECT_EQ(d.MaskContainer()->size, CSize(kW, kH));
    EXPECT_EQ(d.ImageContainer()->size, CSize(kW, kH));
    const Helper::SImageMetric copy = d.Painter()->GetDestImage();
    ASSERT_TRUE(copy.IsValid());
    EXPECT_TRUE(std::equal(copy.data, copy.data + kW * kH * 3, host_.source.data()));
    Paint(d, D::eSUB_BLUR);
    const auto painted = Samples(*d.MaskContainer()->AccessMask(D(D::eTYPE_STANDARD, D::eSUB_BLUR)));
    // Exit ends the run without clearing, and the second Init finds masks of the picture's size
    // and keeps them; the copy taken before would expose masks that were created anew.
    d.Exit();
    ASSERT_TRUE(d.Init());
    EXPECT_EQ(Samples(*d.MaskContainer()->AccessMask(D(D::eTYPE_STANDARD, D::eSUB_BLUR))), painted);
    EXPECT_TRUE(host_.criticals.isEmpty());
}

TEST_F(SelectivePainter, ARunWithoutAUsablePictureFailsClearedWithTheBox)
{
    struct Case {
        const char* name;
        std::function<void(DialogHost&)> picture;
        const char* reason;
    } const cases[] = {
        {"no picture", [](DialogHost& h) { h.source.clear(); }, "Invalid parameter detected."},
        {"no HDR picture", [](DialogHost& h) { h.hdr.clear(); }, "Invalid parameter detected."},
        {"HDR of another size", [](DialogHost& h) { h.hdrSize = CSize(kW, kH - 1); }, "Invalid parameter detected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_.SetImages(kW, kH);
        host_.criticals.clear();
        CSelectivePainter d;
        Fill(d);
        Paint(d, D::eSUB_BLUR);
        // The picture is spoiled after the dialog is filled, so that Init has painted masks to
        // clear when it fails. In the last case just the reported size shrinks to 6 x 3; the
        // samples stay.
        c.picture(host_);
        EXPECT_FALSE(d.Init());
        EXPECT_EQ(host_.criticals,
                  QStringList{QString("Critical Error: A system error has occurred: System error: %1.").arg(c.reason)});
        EXPECT_FALSE(d.MaskContainer()->bCreated);
        EXPECT_FALSE(d.ImageContainer()->bCreated);
    }
}

TEST_F(SelectivePainter, ClearEmptiesEverythingAndExitKeepsTheMasksWithARecordForTheCaller)
{
    CSelectivePainter d;
    // A value other than the 0.5 checked at the end is needed here, to prove that Clear resets the
    // display settings as well.
    d.MaskDisplayControls()->fMaskOpacity = 0.2f;
    ASSERT_TRUE(d.Init());
    Paint(d, D::eSUB_BLUR);
    d.Exit();
    EXPECT_TRUE(d.MaskContainer()->bCreated);
    // The masks outlive the run, so the caller can read them through the record until Clear sets
    // the pointer to null.
    EXPECT_EQ(d.GetData().apusSTD_Mask[D::eSUB_BLUR],
              d.MaskContainer()->AccessMask(D(D::eTYPE_STANDARD, D::eSUB_BLUR))->data);

    d.Clear();
    EXPECT_FALSE(d.MaskContainer()->bCreated);
    EXPECT_FALSE(d.ImageContainer()->bCreated);
    EXPECT_EQ(d.GetData().apusSTD_Mask[D::eSUB_BLUR], nullptr);
    EXPECT_FLOAT_EQ(d.MaskDisplayControls()->GetMaskOpacity(), 0.5f);
}

TEST_F(SelectivePainter, ShortcutsComeFromTheSelectivePainterGroupAndNothingWithoutAHelper)
{
    CSelectivePainter d;
    // The selector's own Escape exists from the start.
    const auto before = d.findChildren<QShortcut*>().size();
    d.CreateShortcuts(nullptr);
    EXPECT_EQ(d.findChildren<QShortcut*>().size(), before);

    CShortcutHelper helper(QStringLiteral(NOCTARO_SOURCE_DIR "/resources/settings/shortcuts.ini"));
    // Another group is set on purpose: CreateShortcuts has to switch to its own and leave it set,
    // and the lookups further down depend on that.
    helper.SetCategory(QStringLiteral("Other"));
    d.CreateShortcuts(&helper);
    EXPECT_EQ(helper.Category(), "SelectivePainter");
    // One panel of each kind gets its keys: display, view, paint bar, mask panel.
    struct Case {
        const char* name;
        CShortcutHelper::EModifier modifier;
        QWidget* panel;
    } const cases[] = {
        {"toggleMaskOpacity", CShortcutHelper::eNone, d.MaskDisplayControls()},
        {"zoomIn", CShortcutHelper::eNone, d.CentralControls()},
        {"paintModeAdd", CShortcutHelper::eNone, d.PaintControls()},
        {"brushSoftnessMinus", CShortcutHelper::eNone, d.PaintControls()},
        {"undo", CShortcutHelper::eNone, d.MaskControls()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected key comes from the same helper, so a changed binding in the settings does
        // not break the test. An empty key is stopped here, since finding it on a panel would
        // prove nothing.
        const QKeySequence key = helper.GetShortcut(QString::fromLatin1(c.name), c.modifier);
        ASSERT_FALSE(key.isEmpty());
        QList<QKeySequence> keys;
        for (const QShortcut* s : c.panel->findChildren<QShortcut*>())
            keys << s->key();
        EXPECT_TRUE(keys.contains(key));
    }
    // Every key is made once: none is ambiguous within the dialog.
    QList<QKeySequence> all;
    // When two active shortcuts share a key, Qt reports the press as ambiguous instead of
    // activating one normally, so a key made twice would stop working.
    for (const QShortcut* s : d.findChildren<QShortcut*>())
        if (!s->key().isEmpty())
            all << s->key();
    for (const QKeySequence& k : all)
        EXPECT_EQ(all.count(k), 1) << k.toString().toStdString();
}

} // namespace
