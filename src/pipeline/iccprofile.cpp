// Working-space ICC profiles made in code, and the result's profile rule.
//
// The primaries and whites are the published ones the engine's matrix table was
// computed from (MP_colorspaces.cpp), so a profile and the conversion agree. Qt
// adapts the colorants to the D50 connection space with the Bradford transform,
// as the table's rows 0-15 are.
#include "pipeline/iccprofile.h"

#include <QColorSpace>
#include <QList>
#include <QPointF>
#include <algorithm>
#include <cmath>

#include "pipeline/rawdevelopmentoptions.h"

namespace ImageLoading {

namespace {

enum class ECurve { Srgb, Gamma, LStar };

struct SSpace {
    const char* description;
    QPointF white, red, green, blue;
    ECurve curve;
    float gamma; // for ECurve::Gamma
};

const QPointF D65(0.3127, 0.3290), D50(0.3457, 0.3585), IllC(0.3101, 0.3162), IllE(1.0 / 3.0, 1.0 / 3.0);

// Rows 0-15 of the engine's table, in its order.
const SSpace kSpaces[16] = {
    {"sRGB IEC61966-2.1", D65, {0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, ECurve::Srgb, 0.f},
    {"Adobe RGB (1998)", D65, {0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}, ECurve::Gamma, 563.f / 256.f},
    {"ProPhoto RGB", D50, {0.7347, 0.2653}, {0.1596, 0.8404}, {0.0366, 0.0001}, ECurve::Gamma, 1.8f},
    {"Apple RGB", D65, {0.625, 0.34}, {0.28, 0.595}, {0.155, 0.07}, ECurve::Gamma, 1.8f},
    {"Best RGB", D50, {0.7347, 0.2653}, {0.215, 0.775}, {0.13, 0.035}, ECurve::Gamma, 2.2f},
    {"Beta RGB", D50, {0.6888, 0.3112}, {0.1986, 0.7551}, {0.1265, 0.0352}, ECurve::Gamma, 2.2f},
    {"Bruce RGB", D65, {0.64, 0.33}, {0.28, 0.65}, {0.15, 0.06}, ECurve::Gamma, 2.2f},
    {"CIE RGB", IllE, {0.735, 0.265}, {0.274, 0.717}, {0.167, 0.009}, ECurve::Gamma, 2.2f},
    {"ColorMatch RGB", D50, {0.63, 0.34}, {0.295, 0.605}, {0.15, 0.075}, ECurve::Gamma, 1.8f},
    {"Don RGB 4", D50, {0.696, 0.30}, {0.215, 0.765}, {0.13, 0.035}, ECurve::Gamma, 2.2f},
    {"ECI RGB v2", D50, {0.67, 0.33}, {0.21, 0.71}, {0.14, 0.08}, ECurve::LStar, 0.f},
    {"Ekta Space PS5", D50, {0.695, 0.305}, {0.26, 0.70}, {0.11, 0.005}, ECurve::Gamma, 2.2f},
    {"NTSC RGB", IllC, {0.67, 0.33}, {0.21, 0.71}, {0.14, 0.08}, ECurve::Gamma, 2.2f},
    {"PAL/SECAM RGB", D65, {0.64, 0.33}, {0.29, 0.60}, {0.15, 0.06}, ECurve::Gamma, 2.2f},
    {"SMPTE-C RGB", D65, {0.63, 0.34}, {0.31, 0.595}, {0.155, 0.07}, ECurve::Gamma, 2.2f},
    {"Wide Gamut RGB", D50, {0.735, 0.265}, {0.115, 0.826}, {0.157, 0.018}, ECurve::Gamma, 2.2f},
};

// ECI RGB v2 encodes lightness: the value is L* / 100, decoded with the CIE formula.
QList<uint16_t> LStarTable()
{
    QList<uint16_t> table;
    for (int i = 0; i < 1024; ++i) {
        const double l = 100.0 * i / 1023.0;
        const double y = l > 8.0 ? std::pow((l + 16.0) / 116.0, 3.0) : l / 903.2963;
        table.append(uint16_t(std::lround(std::min(1.0, y) * 65535.0)));
    }
    return table;
}

} // namespace

QString IccDescriptionOfTableRow(int row)
{
    return row >= 0 && row < 16 ? QString::fromLatin1(kSpaces[row].description) : QString();
}

QByteArray IccProfileOfTableRow(int row)
{
    if (row < 0 || row >= 16)
        return QByteArray();
    const SSpace& s = kSpaces[row];
    QColorSpace space;
    switch (s.curve) {
    case ECurve::Srgb:
        space = QColorSpace(s.white, s.red, s.green, s.blue, QColorSpace::TransferFunction::SRgb);
        break;
    case ECurve::Gamma:
        space = QColorSpace(s.white, s.red, s.green, s.blue, QColorSpace::TransferFunction::Gamma, s.gamma);
        break;
    case ECurve::LStar:
        // Qt 6.4 refuses a table in the primaries constructor but accepts it here.
        space = QColorSpace(s.white, s.red, s.green, s.blue, QColorSpace::TransferFunction::Linear)
                    .withTransferFunction(LStarTable());
        break;
    }
    space.setDescription(IccDescriptionOfTableRow(row));
    return space.iccProfile();
}

QByteArray ResultIccProfile(const QByteArray& masterProfile, const SRawDevelopmentOptions& options)
{
    const bool converted = options.colorspaceGroup && ColorspaceTableRow(options.colorspaceIndex) != 0;
    if (!converted && !masterProfile.isEmpty())
        return masterProfile;
    return IccProfileOfTableRow(0);
}

} // namespace ImageLoading
