// Counts how often a widget was shown, by watching its show events.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};
