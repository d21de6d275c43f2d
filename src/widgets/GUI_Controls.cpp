// Spin boxes, line edit, combo box, section frame and hide capsules of the kit.
#include "widgets/GUI_Controls.h"

#include "widgets/GUI_Slider.h"
#include "widgets/kithost.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOption>

namespace GUI {

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int min, int max)
    : CSpinBoxExtBase(parent),
      m_baseStyleSheet("QSpinBox::up-button { width: 0px; height: 0px; } "
                       "QSpinBox::down-button { width: 0px; height: 0px; }")
{
    StartOnMean(min, max);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // The value changes only when editing ends, not per typed digit.
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

QString CSpinBoxExt::GetModifiedStyle() const
{
    QString s = "QSpinBox { color: COLOR_TAG; }";
    return s.replace("COLOR_TAG", m_modifiedColor.name());
}

void CSpinBoxExt::UpdateStyleSheet()
{
    QString wanted = m_baseStyleSheet;
    if (IsOffNeutral())
        wanted += GetModifiedStyle();
    if (wanted != styleSheet())
        setStyleSheet(wanted);
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible())
        UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void CSpinBoxExt::showEvent(QShowEvent* e)
{
    UpdateStyleSheet();
    QSpinBox::showEvent(e);
}

QLineEditExt::QLineEditExt(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &QLineEditExt::OnEditingFinished, Qt::DirectConnection);
}

QLineEditExt::QLineEditExt(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    connect(this, &QLineEdit::editingFinished, this, &QLineEditExt::OnEditingFinished, Qt::DirectConnection);
}

void QLineEditExt::OnEditingFinished()
{
    if (!m_focusLost) {
        emit SigEditingFinished();
        return;
    }
    std::cout << "GUI::QLineEditExt::OnEditingFinished() -> Signal 'SigEditingFinished' suppressed..." << std::endl;
}

bool QLineEditExt::event(QEvent* e)
{
    const bool result = QLineEdit::event(e);
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Tab) {
            // The focus loss that Tab causes was suppressed; report the edit here.
            std::cout << "GUI::QLineEditExt::OnEditingFinished() -> Signal 'SigEditingFinished' bypassed..."
                      << std::endl;
            emit SigEditingFinished();
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Keep Return from reaching a dialog's default button.
            e->accept();
        }
    }
    return result;
}

void QLineEditExt::focusInEvent(QFocusEvent* e)
{
    m_focusLost = false;
    QLineEdit::focusInEvent(e);
}

void QLineEditExt::focusOutEvent(QFocusEvent* e)
{
    m_focusLost = true;
    QLineEdit::focusOutEvent(e);
}

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

void CComboBox::SetCurrentIndex(int index, bool silent)
{
    const bool wasBlocked = silent ? blockSignals(true) : signalsBlocked();
    setCurrentIndex(index);
    if (silent)
        blockSignals(wasBlocked);
}

void CComboBox::wheelEvent(QWheelEvent* e)
{
    if (hasFocus()) {
        std::cout << "GUI::CComboBox::wheelEvent -> Proceed." << std::endl;
        QComboBox::wheelEvent(e);
    } else {
        std::cout << "GUI::CComboBox::wheelEvent -> Ignored." << std::endl;
        e->ignore();
    }
}

CSectionFrame::CSectionFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QStyleOption opt;
    opt.initFrom(this);
    setFrameRect(QStyle::visualRect(opt.direction, rect(), rect()));
    setObjectName("Frame");
}

void CSectionFrame::showEvent(QShowEvent* e)
{
    const QString sheet =
        Kit::ReplaceStyleSheetCodes("#Frame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }");
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    QWidget::showEvent(e);
}

void CPushButtonHideCapsule::ActivateObject(int index, bool active)
{
    if (QPushButton* b = GetObject(index))
        b->setEnabled(active);
}

bool CPushButtonHideCapsule::IsObjectActive(int index) const
{
    QPushButton* b = GetObject(index);
    return b && b->isEnabled();
}

void CSliderHideCapsule::ActivateObject(int index, bool active)
{
    if (CSlider* s = GetObject(index))
        s->SetEnabled(active);
}

bool CSliderHideCapsule::IsObjectActive(int index) const
{
    CSlider* s = GetObject(index);
    return s && s->IsEnabled();
}

} // namespace GUI
