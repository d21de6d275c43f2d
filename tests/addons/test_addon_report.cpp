// The information report over the slots of a start-up scan and this run's
// imports and removals.
#include "addons/addon_installer_fixture.h"
#include "app/options.h"

using namespace addontest;

// The packages are created in another order than their names sort in, yet the report runs from a
// to d. Imports and removals of this run follow after the restart notice.
TEST_F(InstallerTest, TheReportColoursEverySlotStateAndEscapesNames)
{
    Install("a_gut.lmaddon");
    Install("d_geaendert.lmaddon");
    // Its description copy, size-checked, changes by one byte.
    Write(Addons() + "d_geaendert.lmaddon", Read(Addons() + "d_geaendert.lmaddon") + "\n");
    // One above the 2653 that the report asks for. This package and the next have no list either,
    // but the report names the version requirement for them.
    WriteDescription(Addons() + "b_alt.lmaddon", With(Fitting("Alt"), "buildversion", "2654"));
    WriteDescription(Addons() + "c_boese.lmaddon", With(Fitting("<b>Böse</b> & Co"), "family", "4"));
    // It fits the program but has no list, and such a package is left out of the report
    // altogether.
    WriteDescription(Addons() + "e_ohneliste.lmaddon", Fitting("Ohne Liste"));
    const CAddonRegistry registry = Scan();

    const QString green = "<font color=\"#5fbf5f\">", red = "<font color=\"#bf5f5f\">";
    // The leading blank follows the blank after the dash, so the line reads "Alt -  deaktiviert"
    // with two blanks.
    const QString requires_ = " deaktiviert - erfordert " + ProgramTexts::Name().toHtmlEscaped() + " " +
                              ProgramTexts::Edition().toHtmlEscaped() + " V1.21.02653";
    const QString changed = " deaktiviert - veränderte Dateien wurden festgestellt.";
    const QString expected = green + "Addon -> Beispiel -  aktiv</font><br/><br/>" +
                             red + "Addon -> Alt - " + requires_ + "</font><br/><br/>" +
                             red + "Addon -> &lt;b&gt;Böse&lt;/b&gt; &amp; Co - " + requires_ + "</font><br/><br/>" +
                             red + "Addon -> Beispiel - " + changed + "</font><br/><br/>" +
                             "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>" +
                             green + "a.lmaddon - Aktivierung</font><br/><br/>" +
                             red + "&lt;i&gt;b.lmaddon - Deaktivierung</font><br/><br/>";
    EXPECT_EQ(CAddonInstaller::InformationReport(registry, {"a.lmaddon"}, {"<i>b.lmaddon"}).toStdString(),
              expected.toStdString());

    // The two imports above have left their own messages.
    prompter_.shown.clear();
    Installer().InfoCommand(registry, {}, {});
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].title, "Addon Information");
    EXPECT_EQ(prompter_.shown[0].icon, IAddonPrompter::eInformation);
    EXPECT_TRUE(prompter_.shown[0].rich);
    EXPECT_FALSE(prompter_.shown[0].text.contains("Ohne Liste"));
}

TEST_F(InstallerTest, AnEmptyReportIsOnePlainSentence)
{
    // The scan does find a package here, but one that the report leaves out. The command must
    // therefore judge by the report's content, and it shows the sentence as plain text.
    WriteDescription(Addons() + "ohneliste.lmaddon", Fitting("Ohne Liste"));
    Installer().InfoCommand(Scan(), {}, {});
    ASSERT_EQ(prompter_.shown.size(), 1u);
    EXPECT_EQ(prompter_.shown[0].text, "Es konnten keine importierten Addons gefunden werden.");
    EXPECT_FALSE(prompter_.shown[0].rich);
}
