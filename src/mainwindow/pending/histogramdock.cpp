/*
 * Builds a column with the histogram picture above five check boxes. Toggling a box only emits
 * updateHistogram; the new picture comes back from outside through SetPixmap.
 */
#include "mainwindow/pending/histogramdock.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QVBoxLayout>

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    m_pPicture = new QLabel(content);
    m_pPicture->setFixedSize(256, 160);
    layout->addWidget(m_pPicture);
    m_pLuminance = new QCheckBox(tr("Luminanz"), content);
    // Ticked before the loop below connects the boxes, so construction emits no updateHistogram.
    m_pLuminance->setChecked(true);
    m_pRed = new QCheckBox("R", content);
    m_pGreen = new QCheckBox("G", content);
    m_pBlue = new QCheckBox("B", content);
    m_pCumulative = new QCheckBox(tr("kumulativ"), content);
    for (QCheckBox* box : {m_pLuminance, m_pRed, m_pGreen, m_pBlue, m_pCumulative}) {
        layout->addWidget(box);
        // Connects signal to signal, so the box's new state is not passed on; a listener reads the
        // boxes themselves.
        connect(box, &QCheckBox::toggled, this, &HDRHistogramDockWidget::updateHistogram);
    }
    setWidget(content);
}

void HDRHistogramDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit closeClicked();
}
