// One selective-area shape as a plain record, and its 8-float exchange form
// shared by the position picker, the preview renderer and the kernels:
// type (1 positive, 2 negative, 0 free), radius x, radius y, sharpness,
// exponent, intensity, centre x, centre y; the seven values fractions 0..1.
#pragma once

#include "widgets/GUI_HelperTypes.h"

#include <cstdint>

// Slots of one operator's shapes and the floats they take.
constexpr unsigned int kGEOMETRY_SLOTS = 32;
constexpr unsigned int kGEOMETRY_RECORD = 8;
constexpr unsigned int kGEOMETRY_FLOATS = kGEOMETRY_SLOTS * kGEOMETRY_RECORD;

struct SGeometryData {
    enum EType : int32_t { eFREE = 0, ePOSITIVE = 1, eNEGATIVE = 2 };

    int32_t m_iType = eFREE;
    Helper::SRangedValueRel m_RadiusX;
    Helper::SRangedValueRel m_RadiusY;
    Helper::SRangedValueRel m_Sharpness;
    Helper::SRangedValueRel m_Exponent;
    Helper::SRangedValueRel m_Intensity;
    Helper::SRangedValueRel m_CenterX;
    Helper::SRangedValueRel m_CenterY;

    SGeometryData() { Reset(); }
    void Reset();
    bool IsInUse() const { return m_iType != eFREE; }

    // The 8-float record; type written as 1.0, 2.0 or 0.0.
    void ToRecord(float* record) const;
    // Reads a record as the picker or a project hands it over: the type rounded
    // half away from zero, values clamped; non-finite floats never reach the rounding.
    void FromRecord(const float* record);

    static int32_t TypeFromFloat(float type);
    static float ValueFromFloat(float value);
};
