// Stacking through the real main window, as a user walks it: the kind box, the
// multi-file dialog, the save dialog and the closing question are answered on
// screen; the master frame is read back from its file and opened.
#include "mainwindow_fixture.h"

#include "model/exposureseries.h"
#include "mainwindow/documents/documentcontroller.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

class StackingRoad : public MainWindowTest {
protected:
    QString Frame(const QString& name, uint16_t value)
    {
        const QString path = Home() + "/" + name;
        FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, 24, 16);
        for (unsigned y = 0; y < 16; ++y) {
            auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, y));
            for (unsigned x = 0; x < 24; ++x)
                row[x] = {value, uint16_t(value / 2), uint16_t(value / 4)};
        }
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, b, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(b);
        return path;
    }
    // Presses the button of the next box without parent that offers it.
    void PressInNextBox(const QString& button)
    {
        WhenModal([button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return false;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button) {
                    b->click();
                    return true;
                }
            return false;
        });
    }
    // Types the names into the next dialog of the given mode, as a user types them, and accepts it.
    void TypeInNextFileDialog(QFileDialog::AcceptMode mode, const QString& folder, const QString& typed,
                              int expectedFiles)
    {
        WhenModal([=, this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog->acceptMode() != mode)
                return false;
            dialog->setDirectory(folder);
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (!edit)
                return false;
            edit->setText(typed);
            if (dialog->selectedFiles().size() != expectedFiles)
                return false;
            filtersSeen_ << dialog->selectedNameFilter();
            QMetaObject::invokeMethod(dialog, "accept");
            return true;
        });
    }
    // The filter each answered file dialog showed as chosen when it came up.
    QStringList filtersSeen_;
};

TEST_F(StackingRoad, DarkFramesBecomeAMasterThatOpens)
{
    auto w = Make();
    const QString a = Frame("dark_a.png", 1000), b = Frame("dark_b.png", 1003);
    const QString out = Home() + "/master.png";
    PressInNextBox("Darkframes");
    TypeInNextFileDialog(QFileDialog::AcceptOpen, Home(), "\"dark_b.png\" \"dark_a.png\"", 2);
    TypeInNextFileDialog(QFileDialog::AcceptSave, Home(), "master.png", 1);
    AnswerNextMessageBox(true);

    w->DocumentController().LoadAndStackImages();
    // The save dialog came up with the 16-bit TIFF filter chosen.
    ASSERT_EQ(filtersSeen_.size(), 2);
    EXPECT_EQ(filtersSeen_[1], "TIFF 16-Bit (*.tiff)");

    FIBITMAP* master = FreeImage_Load(FIF_PNG, QFile::encodeName(out).constData());
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(master), FIT_RGB16);
    EXPECT_EQ(FreeImage_GetWidth(master), 24u);
    const FIRGB16 px = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(master, 3))[5];
    EXPECT_EQ(px.red, (1000 + 1003) / 2);
    EXPECT_EQ(px.green, (1000 / 2 + 1003 / 2) / 2);
    EXPECT_EQ(px.blue, (1000 / 4 + 1003 / 4) / 2);
    FreeImage_Unload(master);
    // "Ja" opened the master as the document.
    ASSERT_NE(w->Document().Series(), nullptr);
    EXPECT_EQ(w->Document().Series()->m_vecExposures.size(), 1);
}

} // namespace
