// HDROperatorGroup: the frame every group of the HDR operator panel is built in,
// a group box with a vertical layout, and the builders the groups share. Each
// group owns its controls and reports what the user changed through signals; the
// panel places the groups and turns their signals into its own.
//
// The groups' texts stay in the panel's translation context "HDROperatorDockWidget",
// where their translations have always been.
#pragma once

#include <QGroupBox>

class HDRSlider;
class QPushButton;
class QVBoxLayout;

class HDROperatorGroup : public QGroupBox {
    Q_OBJECT
public:
    // A null tool-tip key leaves the group without one.
    HDROperatorGroup(const QString& title, const char* toolTipKey, QWidget* parent);

    // A text of the panel's translation context, and a rich tool tip from such a key.
    static QString Tr(const char* text);
    static QString Tip(const char* key);
    // A percent slider at its centre fraction 0.5 with a tool tip.
    static HDRSlider* MakeSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                                 int min, int max, int step, const char* gradient, const char* tipKey);
    // A push button with a tool tip, of fixed size (or only fixed height for width 0).
    static QPushButton* MakeButton(QWidget* parent, const QString& text, const char* tipKey, int width, int height);

protected:
    QVBoxLayout* Layout() const;
};
