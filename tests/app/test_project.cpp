// The project participant registry: eight slots, registration order, reuse of a
// freed slot, and the two walks with their flags.
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/project.h"

namespace {

// A participant that writes its id into the project file and records the walks it saw.
class Participant : public IProject {
public:
    // Several participants can share one `order` vector, which then shows the sequence of a whole
    // walk; without it nothing is recorded.
    explicit Participant(int id, std::vector<int>* order = nullptr) : id_(id), order_(order) {}
    void SaveProject(QSettings& s, const QString& dataFolder) override
    {
        // The flags are set only during a walk, so they have to be checked from inside it.
        EXPECT_TRUE(IProject::s_bSaving);
        EXPECT_FALSE(IProject::s_bLoading);
        s.setValue(QString("P%1/data").arg(id_), dataFolder);
        if (order_)
            order_->push_back(id_);
    }
    void LoadProject(QSettings& s, const QString& dataFolder) override
    {
        EXPECT_TRUE(IProject::s_bLoading);
        loaded_ = s.value(QString("P%1/data").arg(id_)).toString();
        // The folder was stored by SaveProject, so a test has to pass the same one to Save and
        // Load.
        EXPECT_EQ(loaded_, dataFolder);
        // A negative id marks a load. Id 0 would look the same in both walks, so tests that record
        // an order start at 1.
        if (order_)
            order_->push_back(-id_);
    }
    int id_;
    std::vector<int>* order_;
    QString loaded_;
};

class ProjectRegistry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The slots are static, and a leftover participant would shift every slot number expected
        // below.
        for (IProject* p : IProject::s_ppPtr)
            ASSERT_EQ(p, nullptr) << "a participant from another test is still registered";
    }
    int SlotOf(const IProject* p) const
    {
        // Only meant for a real participant: a null pointer would match the first free slot.
        for (int i = 0; i < IProject::kSlots; ++i)
            if (IProject::s_ppPtr[i] == p)
                return i;
        return -1;
    }
};

TEST_F(ProjectRegistry, NinthParticipantIsLeftOut)
{
    // The slots hold plain addresses; unique_ptr keeps those valid while the vector grows.
    std::vector<std::unique_ptr<Participant>> eight;
    for (int i = 0; i < 8; ++i) {
        eight.push_back(std::make_unique<Participant>(i));
        EXPECT_EQ(SlotOf(eight.back().get()), i);
    }
    {
        Participant ninth(8);
        EXPECT_EQ(SlotOf(&ninth), -1);
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(IProject::s_ppPtr[i], eight[size_t(i)].get());
}

TEST_F(ProjectRegistry, FreedSlotIsReusedAndWalkedInSlotOrder)
{
    QTemporaryDir dir;
    std::vector<int> order;
    auto a = std::make_unique<Participant>(1, &order);
    auto b = std::make_unique<Participant>(2, &order);
    auto c = std::make_unique<Participant>(3, &order);
    // Frees slot 1, which the next participant takes, so the walk gives 1, 4, 3 and not the order
    // of creation.
    b.reset();
    auto d = std::make_unique<Participant>(4, &order);
    EXPECT_EQ(SlotOf(d.get()), 1);

    {
        // The block destroys the settings object, which writes the file before it is opened again
        // for loading.
        QSettings project(dir.filePath("p.noctaro"), QSettings::IniFormat);
        IProject::Save(project, "data-folder");
    }
    EXPECT_EQ(order, (std::vector<int>{1, 4, 3}));
    EXPECT_FALSE(IProject::s_bSaving);

    order.clear();
    QSettings project(dir.filePath("p.noctaro"), QSettings::IniFormat);
    IProject::Load(project, "data-folder");
    EXPECT_EQ(order, (std::vector<int>{-1, -4, -3}));
    EXPECT_FALSE(IProject::s_bLoading);
    EXPECT_EQ(d->loaded_, "data-folder");
}

TEST_F(ProjectRegistry, EmptyWalksOnlyToggleTheirFlags)
{
    QTemporaryDir dir;
    QSettings project(dir.filePath("empty.noctaro"), QSettings::IniFormat);
    IProject::Save(project, "x");
    IProject::Load(project, "x");
    EXPECT_FALSE(IProject::s_bSaving);
    EXPECT_FALSE(IProject::s_bLoading);
    // Writes out anything pending, so a key stored by an empty walk would show up.
    project.sync();
    EXPECT_TRUE(project.allKeys().isEmpty());
}

} // namespace
