// The kit's integer point: a QPoint under the kit's name, for records that
// carry view and image positions.
#pragma once

#include <QPoint>

namespace Helper {

class CPoint : public QPoint {
public:
    using QPoint::QPoint;
    CPoint() = default;
    CPoint(const QPoint& p) : QPoint(p) {}
};

} // namespace Helper
