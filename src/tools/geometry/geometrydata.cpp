/*
 * Converts a shape to and from its 8-float record, where slot 0 is the type and slots 1 to 7 the
 * values. Reading filters each float before it is stored, so a damaged record yields a free shape
 * or zeros instead of undefined conversions.
 */
#include "tools/geometry/geometrydata.h"

#include <cmath>

void SGeometryData::Reset()
{
    m_iType = eFREE;
    for (Helper::SRangedValueRel* v : {&m_RadiusX, &m_RadiusY, &m_Sharpness, &m_Exponent, &m_Intensity, &m_CenterX,
                                       &m_CenterY})
        *v = 0.0f;
}

void SGeometryData::ToRecord(float* record) const
{
    if (!record)
        return;
    record[0] = m_iType == ePOSITIVE ? 1.0f : (m_iType == eNEGATIVE ? 2.0f : 0.0f);
    record[1] = m_RadiusX;
    record[2] = m_RadiusY;
    record[3] = m_Sharpness;
    record[4] = m_Exponent;
    record[5] = m_Intensity;
    record[6] = m_CenterX;
    record[7] = m_CenterY;
}

int32_t SGeometryData::TypeFromFloat(float type)
{
    // Rounding a NaN or a huge float to int is undefined; such a slot is free.
    if (!std::isfinite(type) || std::fabs(type) > 1000.0f)
        return eFREE;
    // 1.4 gives 1 and 1.5 gives 2, while 2.5 gives 3, which is no known type and so becomes free.
    const int t = Helper::MathRound(type);
    return t == ePOSITIVE || t == eNEGATIVE ? t : eFREE;
}

float SGeometryData::ValueFromFloat(float value) { return std::isfinite(value) ? value : 0.0f; }

void SGeometryData::FromRecord(const float* record)
{
    if (!record)
        return;
    m_iType = TypeFromFloat(record[0]);
    // This order must match indices 1 to 7 in ToRecord.
    Helper::SRangedValueRel* values[] = {&m_RadiusX, &m_RadiusY, &m_Sharpness, &m_Exponent,
                                         &m_Intensity, &m_CenterX, &m_CenterY};
    for (unsigned int i = 0; i < 7; ++i)
        *values[i] = ValueFromFloat(record[i + 1]);
}
