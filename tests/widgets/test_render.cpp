// Renders an HDRSlider, a collapsible group, a kit slider and an info dialog to
// PNG files under the test output folder, so a person can check their look.
#include "widgets/GUI_Slider.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/hdrdialogs.h"
#include "widgets/hdrslider.h"

#include "kit_fakes.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// This just joins the path and creates no folder; if the folder is missing, the save fails and so
// does the test.
QString OutPath(const char* name) { return QDir(QString::fromStdString(testsupport::outputDir())).filePath(name); }

// A rendering is sane when it has the requested size and is not one flat colour.
void ExpectDrawn(const QImage& image, const QSize& minimum)
{
    // A fatal check leaves just this helper, not the test, so the caller still goes on to its
    // save.
    ASSERT_FALSE(image.isNull());
    // A lower limit, not an exact size, because a layout may need more room than the size asked
    // for.
    EXPECT_GE(image.width(), minimum.width());
    EXPECT_GE(image.height(), minimum.height());
    const QRgb first = image.pixel(0, 0);
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differing += image.pixel(x, y) != first;
    // More than one pixel in a hundred must differ from the corner: for 320 by 200 that is over
    // 640, so a few stray dots do not pass.
    EXPECT_GT(differing, image.width() * image.height() / 100);
}

// Shows `widget`, lets it paint, grabs it, checks the picture and saves it as `file`.
void ShowGrabAndSave(QWidget& widget, const QSize& minimum, const char* file)
{
    widget.show();
    // Layouts settle and pending paints run here, so the grab sees the widgets in their final
    // places.
    QApplication::processEvents();
    const QImage image = widget.grab().toImage();
    ExpectDrawn(image, minimum);
    EXPECT_TRUE(image.save(OutPath(file)));
}
} // namespace

TEST(Render, SlidersCollapsibleAndDialogToPng)
{
    // Declared before the widgets, so it is destroyed after them and outlives whatever use they
    // make of it.
    kittest::HostScope hosts;
    QWidget panel;
    panel.setWindowTitle("Regler");
    auto* column = new QVBoxLayout(&panel);
    auto* strength = new HDRSlider(&panel, "Stärke", "schwach", "stark", "%", 0, 100, false);
    strength->SetValueInt(65);
    auto* radius = new HDRSlider(&panel, "Radius", "klein", "groß", "px", 1, 500, 5, 1, false,
                                 "stop:0 #202020, stop:1 #e0e0e0", true);
    radius->SetValueInt(120);
    auto* disabled = new HDRSlider(&panel, "Deaktiviert", "aus", "an", true);
    disabled->SetEnabled(false);
    auto* kit = new GUI::CSlider(&panel, "Helligkeit", "dunkel", "hell", "EV", -100, 100, 40);
    kit->SetNeutralValueEnabled(true);
    kit->SetNeutralValue(0);
    kit->SetValue(40, true);
    // The element type is spelled out because pointers to different slider classes give the
    // compiler no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{strength, radius, disabled, kit})
        column->addWidget(w);
    panel.resize(320, 230);
    ShowGrabAndSave(panel, QSize(320, 200), "kit_sliders.png");

    QWidget groups;
    auto* groupColumn = new QVBoxLayout(&groups);
    auto* open = new HDRCollapsible(&groups);
    open->SetHeader("Rauschminderung");
    auto* inner = new QVBoxLayout();
    inner->addWidget(new HDRSlider(open, "Luminanz", "wenig", "viel", true));
    inner->addWidget(new QCheckBox("Details erhalten"));
    open->InsertLayout(inner, true);
    auto* closed = new HDRCollapsible(&groups);
    closed->SetHeader("Schärfen (eingeklappt)");
    auto* hiddenLabel = new QLabel("nicht sichtbar");
    closed->AddWidget(hiddenLabel, true, true);
    closed->Collapse(false);
    closed->SetModified(true);
    groupColumn->addWidget(open);
    groupColumn->addWidget(closed);
    groups.resize(320, 200);
    ShowGrabAndSave(groups, QSize(320, 150), "kit_collapsible.png");
    // Checked after the window has been shown: before that, the label would count as invisible
    // even in an open group.
    EXPECT_FALSE(hiddenLabel->isVisible());

    // Set before the dialog exists, so these values are in place both for its constructor and for
    // CreateInfoArea.
    hosts.mainWindow.showInfoChecked = true;
    hosts.views.infoHtml = "<h3>Werkzeug</h3><p>Der Regler <b>Stärke</b> bestimmt, wie stark das Rauschen "
                           "gemindert wird.</p>";
    HDRInfoDialog dialog(nullptr);
    dialog.setWindowTitle("Werkzeug");
    auto* content = new QWidget();
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->addWidget(new QLabel("Einstellungen des Werkzeugs"));
    contentColumn->addWidget(new HDRSlider(content, "Stärke", "schwach", "stark", true));
    // The content is fixed at 280, so the minimum width of 560 checked below cannot be reached by
    // it alone; the info area has to supply the rest.
    content->setFixedWidth(280);
    dialog.MainLayout()->addWidget(content);
    dialog.CreateInfoArea();
    ShowGrabAndSave(dialog, QSize(560, 80), "kit_infodialog.png");
    // The dialog was opened with show, not exec, so no nested event loop is waiting and this
    // simply closes it.
    dialog.reject();
}
