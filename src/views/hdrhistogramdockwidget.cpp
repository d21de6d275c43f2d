/*
 * Builds a row of five checkboxes above a fixed-size picture label and turns user input into
 * signals. Ticking a box runs checkBoxToggled and pressing the picture runs labelClicked, and each
 * just emits a signal. The finished picture comes back through SetPixmap, and the public checkbox
 * pointers let the receiver read which curves are wanted.
 */
#include "views/hdrhistogramdockwidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

void _QLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    emit clicked();
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    ContentLayout()->setSizeConstraint(QLayout::SetFixedSize);

    // Each row holds the address of a member pointer, so the loop can store the new checkbox in
    // the right member.
    struct Box {
        QCheckBox** member;
        QString text;
        bool checked;
        const char* tooltip;
        const char* style;
    };
    const Box boxes[] = {
        {&m_pLuminance, tr("Luminanz"), true, "tooltip Histogramm Luminanz", ""},
        {&m_pRed, tr("R"), true, "tooltip Histogramm Rotanteil", "QCheckBox { color: red; }"},
        {&m_pGreen, tr("G"), true, "tooltip Histogramm Grünanteil", "QCheckBox { color: green; }"},
        {&m_pBlue, tr("B"), true, "tooltip Histogramm Blauanteil", "QCheckBox { color: blue; }"},
        {&m_pCumulative, tr("kumulativ"), false, "tooltip Histogramm kumulativ", ""},
    };
    auto* row = new QHBoxLayout();
    for (const Box& b : boxes) {
        auto* box = new QCheckBox(b.text, ContentWidget());
        box->setToolTip("<H3><p>" + tr(b.tooltip) + "</p></H3><p></p>");
        box->setChecked(b.checked);
        // An empty style string starts with its terminator, so "Luminanz" and "kumulativ" keep the
        // inherited colours.
        if (*b.style)
            box->setStyleSheet(QString::fromLatin1(b.style));
        // Connected only now, so that building the dock emits nothing.
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        row->addWidget(box);
        *b.member = box;
    }
    ContentLayout()->addLayout(row);

    m_pPicture = new _QLabel(ContentWidget());
    m_pPicture->setFixedSize(270, 160);
    ContentLayout()->addWidget(m_pPicture);
    connect(m_pPicture, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);

    // Runs after the last addWidget, because the next line derives the dock's height from the
    // content's final height.
    ContentWidget()->adjustSize();
    setFixedHeight(ContentWidget()->height() + 25);
}

void HDRHistogramDockWidget::SetPixmap(const QPixmap& pixmap) { m_pPicture->setPixmap(pixmap); }

void HDRHistogramDockWidget::GetInfoText(QString&) {}

void HDRHistogramDockWidget::checkBoxToggled() { emit updateHistogram(); }

void HDRHistogramDockWidget::labelClicked() { emit showHistogram(); }

void HDRHistogramDockWidget::closeEvent(QCloseEvent* e)
{
    // Emitted before QDockWidget handles the event, so directly connected slots run first.
    emit closeClicked();
    QDockWidget::closeEvent(e);
}
