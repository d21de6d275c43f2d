/*
 * Draws a thumbnail label whose check state shows as its border, and turns mouse events into
 * signals. A press works out the next state, emits clicked(), and then SetChecked restyles the
 * label and stores the state. UpdateStyle picks one of two style sheets and has Kit replace the
 * theme codes in it.
 */
#include "views/hdrexposurelabel.h"

#include "widgets/kithost.h"

#include <QEnterEvent>
#include <QMouseEvent>

HDRExposureLabel::HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
    setFixedSize(104, 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void HDRExposureLabel::SetFixedSize(int width, int height) { setFixedSize(width, height); }

void HDRExposureLabel::SetChecked(bool checked)
{
    if (!m_bCheckable)
        return;
    UpdateStyle(checked);
    m_bChecked = checked;
}

QString HDRExposureLabel::CheckedStyleSheet(int borderWidth)
{
    // The drawn border is 2 pixels wider than m_iBorderWidth: the default of 2 gives 4.
    return QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: outset; border-width: %1px; "
                          "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
        .arg(borderWidth + 2);
}

QString HDRExposureLabel::UncheckedStyleSheet()
{
    // The unchecked border is always one pixel, whatever m_iBorderWidth says.
    return QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                          "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                          "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
        .arg(1);
}

void HDRExposureLabel::UpdateStyle(bool checked)
{
    // Theme codes are replaced at the time of this call, so a label keeps its old colours until it
    // is styled again.
    setStyleSheet(Kit::ReplaceStyleSheetCodes(checked ? CheckedStyleSheet(m_iBorderWidth) : UncheckedStyleSheet()));
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    if (m_bClickLocked)
        return;
    // The new state follows from the state before the press: receivers of clicked()
    // may clear every highlight (the exposure dock does), and a second press on the
    // highlighted thumbnail must still leave it cleared.
    const bool next = m_bChecked && m_bStayChecked ? true : !m_bChecked;
    emit clicked();
    SetChecked(next);
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    // QWidget's handler calls mousePressEvent(), so the second click of a double click goes
    // through the press handling again before doubleClicked() is sent.
    QWidget::mouseDoubleClickEvent(e);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent* e)
{
    emit entered();
    QWidget::enterEvent(e);
}

void HDRExposureLabel::leaveEvent(QEvent* e)
{
    emit left();
    QWidget::leaveEvent(e);
}

HDRExposureLabelWeightColor::HDRExposureLabelWeightColor(QWidget* parent, Qt::WindowFlags flags)
    : HDRExposureLabel(parent, flags)
{
    // Only the width changes; the height stays at the base class's 60.
    setFixedWidth(24);
}

void HDRExposureLabelWeightColor::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    emit clicked();
}
