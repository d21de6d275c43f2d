// The "Addons" menu's three commands on the real main window, their dialogs
// answered as a user answers them: an installed add-on is removed, another is
// imported, and the report shows the start's slot and both waiting changes.
#include "addons/addon_installer_fixture.h"
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/shell/addoncontroller.h"

#include <QFileInfo>
#include <memory>

namespace {

class AddonRoad : public MainWindowTest {
protected:
    // Runs `steps` one after another, each tried until it takes the current modal state.
    void Steps(std::vector<std::function<bool()>> steps)
    {
        auto state = std::make_shared<std::pair<size_t, std::vector<std::function<bool()>>>>(0, std::move(steps));
        WhenModal([state] {
            auto& [i, list] = *state;
            if (i < list.size() && list[i]())
                ++i;
            return i == list.size();
        });
    }
    static std::function<bool()> File(const QString& path)
    {
        return [path] {
            return testsupport::TypeIntoFileDialog(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()),
                                                   path);
        };
    }
    // Keeps the box's text and format, then clicks yes or the box's other (single) button.
    static std::function<bool()> Box(QStringList* texts, bool yes, Qt::TextFormat* format = nullptr)
    {
        return [texts, yes, format] {
            auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return false;
            *texts << box->text();
            if (format)
                *format = box->textFormat();
            (yes ? box->YesButton() : box->NoButton())->click();
            return true;
        };
    }
};

} // namespace

TEST_F(AddonRoad, RemoveImportAndReportThroughTheMenuCommands)
{
    const QString addons = PerUser() + "Addons/";
    addontest::ScriptedPrompter setup;
    QStringList none;
    CAddonInstaller(PerUser(), setup, [](const QString&) {})
        .AddonImport(addontest::WriteExamplePackage(Home() + "/old", "good.lmaddon", addontest::Fitting("Gut")),
                     none);
    ASSERT_EQ(setup.shown.size(), 1u);
    auto w = Make();
    ASSERT_TRUE(w->AddonController().Registry().AddonIsValid(0));

    QStringList texts;
    Steps({File(addons + "good.lmaddon"), Box(&texts, true), Box(&texts, false)});
    w->addonRemoveAct->trigger();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "good.lmaddon\r\n\r\nWollen Sie das Addon wirklich entfernen?");
    EXPECT_TRUE(texts[1].startsWith("Das Addon wurde erfolgtreich entfernt."));
    EXPECT_FALSE(QFileInfo::exists(addons + "good.lmaddon"));
    EXPECT_FALSE(QFileInfo::exists(addons + "good.ini"));
    EXPECT_EQ(w->AddonController().Removed(), QStringList{"good.lmaddon"});
    // The slots of this run stay as the start found them.
    EXPECT_TRUE(w->AddonController().Registry().AddonIsValid(0));

    texts.clear();
    const QString fresh = addontest::WriteExamplePackage(Home() + "/new", "neu.lmaddon", addontest::Fitting("Neu"));
    Steps({File(fresh), Box(&texts, false)});
    w->addonImportAct->trigger();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("Das Addon wurde erfolgtreich importiert.")) << texts[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(addons + "neu.ini"));
    EXPECT_EQ(w->AddonController().Imported(), QStringList{"neu.lmaddon"});

    texts.clear();
    Qt::TextFormat format = Qt::PlainText;
    Steps({Box(&texts, false, &format)});
    w->addonInfoAct->trigger();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(format, Qt::RichText);
    EXPECT_EQ(texts[0], "<font color=\"#5fbf5f\">Addon -> Gut -  aktiv</font><br/><br/>"
                        "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
                        "<font color=\"#5fbf5f\">neu.lmaddon - Aktivierung</font><br/><br/>"
                        "<font color=\"#bf5f5f\">good.lmaddon - Deaktivierung</font><br/><br/>");
}

// The information report as a user sees it after a start that accepted one add-on
// and rejected another, and an import in this run. With NOCTARO_SCREENSHOT set,
// the box is stored there while it is shown.
TEST_F(AddonRoad, TheReportShowsAnAcceptedARejectedAndAFreshlyImportedAddon)
{
    const QString addons = PerUser() + "Addons/";
    addontest::ScriptedPrompter setup;
    QStringList none;
    CAddonInstaller(PerUser(), setup, [](const QString&) {})
        .AddonImport(addontest::WriteExamplePackage(Home() + "/old", "gut.lmaddon", addontest::Fitting("Gut")), none);
    ASSERT_EQ(setup.shown.size(), 1u);
    // Built for an older program: the start rejects it.
    addontest::WriteDescription(addons + "alt.lmaddon",
                                addontest::With(addontest::Fitting("Alt"), "buildversion", "2654"));
    auto w = Make();

    QStringList texts;
    Steps({File(addontest::WriteExamplePackage(Home() + "/new", "neu.lmaddon", addontest::Fitting("Neu"))),
           Box(&texts, false)});
    w->addonImportAct->trigger();
    ASSERT_EQ(texts.size(), 1);

    texts.clear();
    const QString shot = qEnvironmentVariable("NOCTARO_SCREENSHOT");
    bool stored = false;
    Steps({[&] {
        auto* box = dynamic_cast<HDRMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return false;
        texts << box->text();
        if (!shot.isEmpty())
            stored = box->window()->grab().save(shot);
        box->NoButton()->click();
        return true;
    }});
    w->addonInfoAct->trigger();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains("Addon -> Gut -  aktiv")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("Addon -> Alt -  deaktiviert - erfordert")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("neu.lmaddon - Aktivierung")) << texts[0].toStdString();
    if (!shot.isEmpty()) {
        EXPECT_TRUE(stored) << shot.toStdString();
    }
}
