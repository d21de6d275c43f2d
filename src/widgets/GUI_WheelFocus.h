// A control that takes the mouse wheel only while it has focus, so that scrolling
// a panel never changes the values of the controls it passes over; a focused
// control also takes wheel focus until it loses focus again.
#pragma once

#include <QFocusEvent>
#include <QWheelEvent>

namespace GUI {

template <typename T>
class CWheelOnFocus : public T {
public:
    using T::T;

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        if (this->hasFocus())
            T::wheelEvent(e);
        else
            e->ignore();
    }
    void focusInEvent(QFocusEvent* e) override
    {
        this->setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        this->setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(e);
    }
};

} // namespace GUI
