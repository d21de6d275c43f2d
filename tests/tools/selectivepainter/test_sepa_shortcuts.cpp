// The selective painter's keys in the shortcuts file the program ships: every
// name its tool bar, mask display, image view and mask panel ask for resolves,
// smooth and pick stay without a key, and no two of them share a sequence,
// counting the Shift form of the mask-opacity toggle.
#include "app/ShortcutHelper.h"

#include <QKeySequence>
#include <QMap>
#include <gtest/gtest.h>

namespace {

TEST(SePaShortcuts, ShippedFileBindsEveryNameOnceAndLeavesSmoothAndPickFree)
{
    CShortcutHelper helper(QStringLiteral(NOCTARO_SOURCE_DIR "/resources/settings/shortcuts.ini"));
    helper.SetCategory(QStringLiteral("SelectivePainter"));
    const char* const names[] = {
        "paintModeAdd",      "paintModeAddClip",    "paintModeSubtract",    "paintModeSubtractClip",
        "paintModeFill",     "brushModeFill",       "brushModeRaycast",     "brushSizePlusA",
        "brushSizePlusB",    "brushSizeMinusA",     "brushSizeMinusB",      "brushOpacityPlus",
        "brushOpacityMinus", "brushEdgeDetectPlus", "brushEdgeDetectMinus", "brushSoftnessPlus",
        "brushSoftnessMinus", "toggleMaskOpacity",  "zoomIn",               "zoomOut",
        "zoom1To1",          "undo"};
    QMap<QKeySequence, QString> owners;
    auto claim = [&](const QString& name, const QKeySequence& seq) {
        ASSERT_FALSE(seq.isEmpty()) << name.toStdString();
        EXPECT_FALSE(owners.contains(seq)) << name.toStdString() << " shares " << seq.toString().toStdString()
                                           << " with " << owners.value(seq).toStdString();
        owners.insert(seq, name);
    };
    for (const char* name : names)
        claim(QString::fromLatin1(name), helper.GetShortcut(QString::fromLatin1(name), CShortcutHelper::eNone));
    claim(QStringLiteral("toggleMaskOpacity+Shift"),
          helper.GetShortcut(QStringLiteral("toggleMaskOpacity"), CShortcutHelper::eShift));
    for (const char* name : {"paintModeSmooth", "paintModePick"})
        EXPECT_TRUE(helper.GetShortcut(QString::fromLatin1(name), CShortcutHelper::eNone).isEmpty()) << name;
}

} // namespace
