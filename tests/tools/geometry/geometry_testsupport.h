// Helpers of the geometry editor's tests: a canvas for shape tests (fixed frames
// and the shapes it owns, without any widget, so the shapes' arithmetic and
// mouse rules are tested alone), and a choice in a popup menu that opens modally.
#pragma once

#include "tools/geometry/geometry.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace geometrytest {

// Runs `open`, which shows a popup menu modally, and triggers its entry `index`.
inline void ChooseInNextMenu(int index, const std::function<void()>& open)
{
    QTimer pick;
    QObject::connect(&pick, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu || !menu->isVisible())
                continue;
            pick.stop();
            // Through the menu's own keys, so that exec() answers the chosen action.
            menu->setActiveAction(menu->actions().at(index));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &press);
            return;
        }
    });
    pick.start(10);
    open();
}

} // namespace geometrytest

class CTestCanvas : public IGeometryCanvas {
public:
    // Image frame from (l, t) to (r, b); the frame grows it by 5 on each side.
    CTestCanvas(int l, int t, int r, int b)
    {
        m_Image.SetRange(Helper::SRange<int>(l, r), Helper::SRange<int>(t, b));
        m_Image.Maximise();
        m_Frame.SetRange(Helper::SRange<int>(l - 5, r + 5), Helper::SRange<int>(t - 5, b + 5));
        m_Frame.Maximise();
    }
    CGeometry& Add(bool positive)
    {
        m_Shapes.push_back(std::make_unique<CGeometry>(this, unsigned(m_Shapes.size())));
        m_Shapes.back()->SetDefaults(positive);
        return *m_Shapes.back();
    }
    const Helper::SRangedRect<int>& GetImageFrame() const override { return m_Image; }
    const Helper::SRangedRect<int>& GetFrame() const override { return m_Frame; }
    bool IsHittingFrame(const QPoint& p) const override { return QRect(m_Frame).contains(p); }
    void DeselectGeometries() override
    {
        for (auto& s : m_Shapes)
            s->Deselect();
    }
    bool ShowGeometries() const override { return true; }
    int DisplayGeometriesMode() const override { return m_iMode; }
    float FlashTime() const override { return 0.0f; }

    // Mouse events through every shape in slot order, as the canvas routes them.
    void Move(const QPoint& p, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent e(QEvent::MouseMove, p, p, Qt::NoButton, buttons, Qt::NoModifier);
        for (auto& s : m_Shapes)
            s->OnMouseMoveEvent(&e);
    }
    void Press(const QPoint& p)
    {
        QMouseEvent e(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        for (auto& s : m_Shapes)
            s->OnMousePressEvent(&e, false);
    }
    void Release(const QPoint& p)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        for (auto& s : m_Shapes)
            s->OnMouseReleaseEvent(&e);
    }

    int m_iMode = 0;
    Helper::SRangedRect<int> m_Image;
    Helper::SRangedRect<int> m_Frame;
    std::vector<std::unique_ptr<CGeometry>> m_Shapes;
};
