// The batch dialog's row layout, shared by the files that build its groups:
// labels 125 pixels wide in front of 200-pixel fields, rows aligned left, and
// rich tool tips.
#pragma once

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>

namespace BatchDialogRows {

constexpr int kLabelWidth = 125;
constexpr int kFieldWidth = 200;

inline QString Tip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

inline QLabel* FixedLabel(const QString& text, int width, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFixedWidth(width);
    return label;
}

// A new row appended to a group's column.
inline QHBoxLayout* Row(QVBoxLayout* box)
{
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignLeft);
    box->addLayout(row);
    return row;
}

inline QVBoxLayout* GroupLayout(QGroupBox* group)
{
    auto* layout = new QVBoxLayout(group);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->setSpacing(0);
    return layout;
}

} // namespace BatchDialogRows
