// The dock's editing modes on stand-in parts: what each state of the two mode
// buttons shows and hides, including the states only a hand-written project makes.
#include "postprocessing/dockmodes.h"

#include "widgets/hdrcollapsible.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <map>

namespace {

struct SStandIns {
    QWidget host;
    QVBoxLayout* title = new QVBoxLayout(&host);
    QWidget* tonemapping = new QWidget(&host);
    HDRCollapsible* postProcess = new HDRCollapsible(&host);
    HDRCollapsible* radar = new HDRCollapsible(&host);
    QWidget* chosen = new QWidget(&host);
    QListWidget* list = new QListWidget(&host);
    QWidget* stack = new QWidget(&host);
    std::map<QString, QGroupBox*> areas;
    HDRDockModes modes{title, &host};

    SStandIns()
    {
        for (const char* t : {"Filmtyp", "Rauschverhalten", "Optimierungs-Assistent"})
            areas[QString::fromUtf8(t)] = new QGroupBox(QString::fromUtf8(t), &host);
        modes.SetParts({tonemapping, postProcess, radar, chosen, list, stack, [this](const QString& t) {
                            const auto it = areas.find(t);
                            return it == areas.end() ? nullptr : it->second;
                        }});
    }
};

struct SModeCase {
    const char* what;
    bool expert, finish; // the buttons' states
    int rows;            // operators in the chain
    // Shown afterwards: tone mapping, post-processing section, chosen group, page stack, denoise, film type.
    bool shown[6];
};

TEST(DockModes, EachButtonStateShowsItsParts)
{
    const SModeCase cases[] = {
        {"finish", false, true, 0, {false, false, false, false, true, false}},
        {"expert without a chain", true, false, 0, {false, true, true, false, false, false}},
        {"expert with a chain", true, false, 1, {false, true, true, true, false, false}},
        {"finish with a chain", false, true, 1, {false, false, false, false, true, false}},
        // A hand-written project can check both: finish is applied last and wins.
        {"both checked", true, true, 1, {false, false, false, false, true, false}},
        // Or neither: nothing is touched.
        {"none checked", false, false, 1, {true, true, true, true, true, true}},
    };
    for (const SModeCase& c : cases) {
        SCOPED_TRACE(c.what);
        SStandIns s;
        for (int i = 0; i < c.rows; ++i)
            s.list->addItem(QStringLiteral("row"));
        QWidget* const parts[6] = {s.tonemapping, s.postProcess, s.chosen, s.stack,
                                   s.areas.at(QStringLiteral("Rauschverhalten")), s.areas.at(QStringLiteral("Filmtyp"))};
        for (QWidget* w : parts)
            w->setVisible(true);
        s.modes.ExpertModeButton()->setChecked(c.expert);
        s.modes.FinishModeButton()->setChecked(c.finish);
        s.modes.SetupDockWidgetByMode();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(!parts[i]->isHidden(), c.shown[i]) << "part " << i;
        EXPECT_EQ(s.modes.IsExpert(), c.expert);
    }
}

TEST(DockModes, TheButtonsLeadTheTitleAreaAndAClickChecksOnlyItsOwn)
{
    SStandIns s;
    auto* row = qobject_cast<QHBoxLayout*>(s.title->itemAt(0)->layout());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->spacing(), 16);
    ASSERT_EQ(row->count(), 2);
    EXPECT_EQ(row->itemAt(0)->widget(), s.modes.FinishModeButton());
    EXPECT_EQ(row->itemAt(1)->widget(), s.modes.ExpertModeButton());
    EXPECT_TRUE(s.modes.FinishModeButton()->isChecked());
    EXPECT_FALSE(s.modes.ExpertModeButton()->isChecked());
    // A click on the checked button leaves it checked; the other stays unchecked.
    for (QPushButton* button : {s.modes.ExpertModeButton(), s.modes.ExpertModeButton(), s.modes.FinishModeButton()}) {
        button->click();
        EXPECT_TRUE(button->isChecked());
        EXPECT_EQ(s.modes.IsExpert(), button == s.modes.ExpertModeButton());
        EXPECT_NE(s.modes.FinishModeButton()->isChecked(), s.modes.ExpertModeButton()->isChecked());
    }
}

} // namespace
