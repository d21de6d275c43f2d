// Small value controls shared by the tool windows. Each changes a stock Qt
// widget in a few fixed ways: spin boxes and combo boxes take the wheel only
// while focused (so scrolling a panel never changes values), the extended spin
// box marks a value away from its neutral value in red, the line edit reports
// an edit finished on Return and Tab but not on a mere loss of focus, a sunken
// section frame, and stacked holders that show one of several objects.
#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVector>
#include <QWheelEvent>
#include <iostream>

#include "widgets/GUI_ValueControl.h"
#include "widgets/GUI_WheelFocus.h"

namespace GUI {

class CSlider;

class CSpinBoxExt;
// Named once: moc reads a base class with a comma in its template arguments wrongly.
using CSpinBoxExtBase = CValueControl<CSpinBoxExt, CWheelOnFocus<QSpinBox>>;

// Value, reset and neutral value, and the change report come from CValueControl.
class CSpinBoxExt : public CSpinBoxExtBase {
    Q_OBJECT
public:
    CSpinBoxExt(QWidget* parent, int min, int max);

    void SetStyleSheet(const QString& sheet) { m_baseStyleSheet = sheet; }
    QString GetModifiedStyle() const;
    void UpdateStyleSheet();

signals:
    void SigValueChanged();

public slots:
    void ValueChanged();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString m_baseStyleSheet;
};

// A spin box that reacts to the wheel only while it has focus.
template <typename T>
class CSpinBoxBase : public CWheelOnFocus<T> {
public:
    explicit CSpinBoxBase(QWidget* parent = nullptr) : CWheelOnFocus<T>(parent)
    {
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
    }
};

class CSpinBox : public CSpinBoxBase<QSpinBox> {
    Q_OBJECT
public:
    explicit CSpinBox(QWidget* parent = nullptr) : CSpinBoxBase<QSpinBox>(parent) {}
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox> {
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget* parent = nullptr) : CSpinBoxBase<QDoubleSpinBox>(parent) {}
};

class QLineEditExt : public QLineEdit {
    Q_OBJECT
public:
    explicit QLineEditExt(QWidget* parent = nullptr);
    QLineEditExt(const QString& text, QWidget* parent = nullptr);

signals:
    void SigEditingFinished();

public slots:
    void OnEditingFinished();

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool m_focusLost = false;
};

class CComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);
    void SetCurrentIndex(int index, bool silent);

protected:
    void wheelEvent(QWheelEvent* e) override;
};

class CSectionFrame : public QFrame {
    Q_OBJECT
public:
    explicit CSectionFrame(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
};

// Shows one of several objects in one place; page 0 is a blank placeholder and
// the object with index i is page i + 1.
template <typename T>
class CHideCapsuleBase : public QStackedWidget {
public:
    explicit CHideCapsuleBase(QWidget* parent = nullptr) : QStackedWidget(parent) {}

    virtual void ActivateObject(int index, bool active) = 0;
    virtual bool IsObjectActive(int index) const = 0;

    int AddObject(T* object)
    {
        if (!object)
            return -1;
        const int known = int(m_objects.indexOf(object));
        if (known >= 0)
            return known;
        if (count() == 0) {
            setSizePolicy(object->sizePolicy());
            setMinimumSize(object->minimumSize());
            setMaximumSize(object->maximumSize());
            auto* blank = new QWidget(this);
            blank->setSizePolicy(object->sizePolicy());
            blank->setMinimumSize(object->minimumSize());
            blank->setMaximumSize(object->maximumSize());
            blank->setVisible(true);
            addWidget(blank);
        }
        m_objects.append(object);
        object->setVisible(true);
        addWidget(object);
        return int(m_objects.size()) - 1;
    }

    T* GetObject(int index) const
    {
        if (index < 0 || index >= m_objects.size()) {
            std::cout << "GUI::CHideCapsuleBase::GetObject() -> Index out of range!" << std::endl;
            return nullptr;
        }
        return m_objects[index];
    }

    void ShowObject(int index)
    {
        const int page = (index >= 0 && index < m_objects.size()) ? index + 1 : 0;
        if (page != currentIndex() && page < count())
            setCurrentIndex(page);
    }

protected:
    QVector<T*> m_objects;
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton> {
    Q_OBJECT
public:
    explicit CPushButtonHideCapsule(QWidget* parent = nullptr) : CHideCapsuleBase<QPushButton>(parent) {}
    void ActivateObject(int index, bool active) override;
    bool IsObjectActive(int index) const override;
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider> {
    Q_OBJECT
public:
    explicit CSliderHideCapsule(QWidget* parent = nullptr) : CHideCapsuleBase<CSlider>(parent) {}
    void ActivateObject(int index, bool active) override;
    bool IsObjectActive(int index) const override;
};

} // namespace GUI
