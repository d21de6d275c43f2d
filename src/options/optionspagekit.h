// Building blocks of the options dialog's pages: the fixed-width page, its
// groups, rows, labels, spin boxes and sliders, all shaped alike.
#pragma once

#include "widgets/hdrslider.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace OptionsPageKit {

// A page: fixed width 798, vertical layout of margins 1, spacing 20, fixed size.
inline QWidget* Page(QWidget* parent, const char* name)
{
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    page->setFixedWidth(798);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(20);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return page;
}

// A group of fixed width 798 on the page, with a vertical layout of margins 12, 1, 12, 1.
inline QGroupBox* Group(const QString& title, QWidget* page, QVBoxLayout** inner)
{
    auto* box = new QGroupBox(title, page);
    box->setFixedWidth(798);
    page->layout()->addWidget(box);
    *inner = new QVBoxLayout(box);
    (*inner)->setContentsMargins(12, 1, 12, 1);
    (*inner)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return box;
}

// A row aligned left and vertically centred, appended to `inner`.
inline QHBoxLayout* Row(QVBoxLayout* inner)
{
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    inner->addLayout(row);
    return row;
}

inline QLabel* FixedLabel(const QString& text, int width, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFixedWidth(width);
    return label;
}

inline QDoubleSpinBox* SpinBox(QWidget* parent, double lo, double hi, double step, int decimals, QSize size)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(lo, hi);
    box->setSingleStep(step);
    box->setDecimals(decimals);
    box->setAccelerated(true);
    box->setFixedSize(size);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    return box;
}

// A slider of the pages, at its centre value `centre`.
inline HDRSlider* Slider(QWidget* parent, const QString& caption, const QString& left, const QString& right,
                         const QString& unit, int lo, int hi, int step, const char* gradient, int centre, int width)
{
    auto* s = new HDRSlider(parent, caption, left, right, unit, lo, hi, step, 1, true, gradient, false);
    s->setFixedWidth(width);
    s->SetCenterValueInt(centre);
    s->SetToCenterValue();
    return s;
}

} // namespace OptionsPageKit
