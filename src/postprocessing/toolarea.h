// HDRToolArea: the frame every tool area of the post-processing dock is built in,
// a titled group (maximum width 285) with a vertical layout, and the builders the
// areas share. An area owns its controls and tells the dock through
// recomputeRequested() that the current preset wants computing again; the dock
// places the areas and carries out the recomputation.
//
// The areas' texts stay in the dock's translation context "HDRPostProcessingDockWidget",
// where the translations of the dock's tool areas have always been.
#pragma once

#include <QGroupBox>

class HDRSlider;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

class HDRToolArea : public QGroupBox {
    Q_OBJECT
public:
    // A null tool tip leaves the frame without one.
    HDRToolArea(const QString& title, const QString& toolTip, QWidget* parent);

    // A text of the dock's translation context, and a rich tool tip from such a key.
    static QString Tr(const char* text);
    static QString Tip(const char* key);
    // A fixed-size button with a theme icon (none for a null name), appended to a row.
    static QPushButton* AddIconButton(QWidget* parent, QHBoxLayout* row, const QString& toolTip, const char* icon,
                                      int width, int height);
    // A 0..100 % slider at its centre fraction, added to the group's layout.
    static HDRSlider* AddPercentSlider(QGroupBox* group, const QString& name, const QString& left,
                                       const QString& right, const QString& gradient, const QString& toolTip,
                                       float centre);

signals:
    // The area's values changed the image: with `previews` the preset thumbnails
    // are stopped around the recomputation and made again.
    void recomputeRequested(bool previews);

protected:
    QVBoxLayout* Layout() const;
    QPushButton* AddIconButton(QHBoxLayout* row, const QString& toolTip, const char* icon, int width, int height)
    {
        return AddIconButton(this, row, toolTip, icon, width, height);
    }
};
