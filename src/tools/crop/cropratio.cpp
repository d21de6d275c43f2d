/*
 * Holds the chosen aspect kind with its two sides and turns them into one width-to-height number.
 * A static table supplies the sides of each kind, except the fixed one, whose sides are stored in
 * the object beforehand. Choosing a kind looks up its row and sends both sides through SetValue,
 * which limits them. Ratio then divides them, or returns -1 where no ratio applies.
 */
#include "tools/crop/cropratio.h"

#include "widgets/GUI_HelperMath.h"

#include <algorithm>

// Both sides are held within these limits once set. The lower one is above zero, so Ratio cannot
// divide by zero.
const float CAspectRatio::fASPECT_VALUE_MIN = 1.0f;
const float CAspectRatio::fASPECT_VALUE_MAX = 999.99f;

namespace {

// The fixed kind's sides come from SetFixedAB; its row only carries the text.
constexpr float kFixed = 0.f;
using E = CAspectRatio;

// Preset uses the kind as the index, so the rows must stand in the order of the enum; the
// enumerator in a row is not used for the lookup. A missing row would leave a zeroed one at the
// end, with null texts. QT_TRANSLATE_NOOP only marks the key for translation and leaves it as it
// is, so it still has to be translated in the context CCropWindow when shown. Kinds can share a
// key: the photo rows differ only in their suffix and sides. The flag is set on upright rows such
// as eDIN_A4_HOCH but not on eFOTO_7x10 or ePORTRAET_1x2, so compare the sides to tell upright
// from wide.
const CAspectRatio::SPreset kPresets[CAspectRatio::iRATIO_COUNT] = {
    {E::eFREE, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Free"), "", false, -1.f, -1.f},
    {E::eFREE_AB_FIXED, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Free_AB_Fixed"), "", false, kFixed, kFixed},
    {E::eFREE_AB, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Free_AB"), "", false, 1.f, 1.f},
    {E::eFOTO_10x7, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(10 x 7)", false, 10.f, 7.f},
    {E::eFOTO_7x10, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(7 x 10)", false, 7.f, 10.f},
    {E::eFOTO_13x9, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(13 x 9)", false, 13.f, 9.f},
    {E::eFOTO_9x13, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(9 x 13)", false, 9.f, 13.f},
    {E::eFOTO_13x10, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(13 x 10)", false, 13.f, 10.f},
    {E::eFOTO_10x13, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(10 x 13)", false, 10.f, 13.f},
    {E::eFOTO_15x10, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(15 x 10)", false, 15.f, 10.f},
    {E::eFOTO_10x15, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(10 x 15)", false, 10.f, 15.f},
    {E::eFOTO_18x13, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(18 x 13)", false, 18.f, 13.f},
    {E::eFOTO_13x18, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(13 x 18)", false, 13.f, 18.f},
    {E::eFOTO_19x13, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(19 x 13)", false, 19.f, 13.f},
    {E::eFOTO_13x19, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(13 x 19)", false, 13.f, 19.f},
    {E::eFOTO_24x18, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(24 x 18)", false, 24.f, 18.f},
    {E::eFOTO_18x24, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(18 x 24)", false, 18.f, 24.f},
    {E::eFOTO_30x20, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(30 x 20)", false, 30.f, 20.f},
    {E::eFOTO_20x30, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Foto"), "(20 x 30)", false, 20.f, 30.f},
    {E::eMITTELFORMAT_KLEINST, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Kleinst"), "", false, 4.f, 3.f},
    {E::eMITTELFORMAT_KLEINST_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Kleinst"), "", true, 3.f, 4.f},
    {E::eMITTELFORMAT_KLASSISCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Klassisch"), "", false, 6.f, 6.f},
    {E::eMITTELFORMAT_RECHTECKIG, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Rechteckig"), "", false, 7.f, 6.f},
    {E::eMITTELFORMAT_RECHTECKIG_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Rechteckig"), "", true, 6.f, 7.f},
    {E::eMITTELFORMAT_GROSS, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Gross"), "", false, 9.f, 6.f},
    {E::eMITTELFORMAT_GROSS_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Mittelformat_Gross"), "", true, 6.f, 9.f},
    {E::ePOCKET_FILM, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Pocket_Film"), "", false, 17.f, 13.f},
    {E::ePOCKET_FILM_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Pocket_Film"), "", true, 13.f, 17.f},
    {E::eINSTAMATIC_FILM, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Instamatic_Filme"), "", false, 28.f, 28.f},
    {E::eKLEINBILD_HALBFORMAT, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Kleinbild_Halbformate"), "", false, 24.f, 24.f},
    {E::eMINOX_FILM, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Minox_Filme"), "", false, 11.f, 8.f},
    {E::eMINOX_FILM_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Minox_Filme"), "", true, 8.f, 11.f},
    {E::ePORTRAET_2x1, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Portraet"), "2:1", false, 2.f, 1.f},
    {E::ePORTRAET_1x2, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Portraet"), "1:2", false, 1.f, 2.f},
    {E::ePORTRAET_3x2, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Portraet"), "3:2", false, 3.f, 2.f},
    {E::ePORTRAET_2x3, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Portraet"), "2:3", false, 2.f, 3.f},
    {E::ePORTRAET_4x3, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Portraet"), "4:3", false, 4.f, 3.f},
    {E::ePORTRAET_3x4, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Portraet"), "3:4", false, 3.f, 4.f},
    {E::eDIN_A4, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_A4"), "", false, 29.7f, 21.f},
    {E::eDIN_A4_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_A4"), "", true, 21.f, 29.7f},
    {E::eDIN_B4, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_B4"), "", false, 35.3f, 25.f},
    {E::eDIN_B4_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_B4"), "", true, 25.f, 35.3f},
    {E::eDIN_C4, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_C4"), "", false, 32.4f, 22.9f},
    {E::eDIN_C4_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_C4"), "", true, 22.9f, 32.4f},
    {E::eDIN_D4, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_D4"), "", false, 27.2f, 19.2f},
    {E::eDIN_D4_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Din_D4"), "", true, 19.2f, 27.2f},
    {E::eGOLDENER_SCHNITT, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Goldener_Schnitt"), "", false, 16.18f, 10.f},
    {E::eGOLDENER_SCHNITT_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Goldener_Schnitt"), "", true, 10.f, 16.18f},
    {E::ePOSTKARTE, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte"), "", false, 14.8f, 10.f},
    {E::ePOSTKARTE_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte"), "", true, 10.f, 14.8f},
    {E::ePOSTKARTE_GROSS, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte_Gross"), "", false, 23.5f, 12.5f},
    {E::ePOSTKARTE_GROSS_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte_Gross"), "", true, 12.5f, 23.5f},
    {E::ePOSTKARTE_US, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte_US"), "", false, 15.24f, 10.16f},
    {E::ePOSTKARTE_US_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte_US"), "", true, 10.16f, 15.24f},
    {E::ePOSTKARTE_US_GROSS, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte_US_Gross"), "", false, 17.78f, 12.7f},
    {E::ePOSTKARTE_US_GROSS_HOCH, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Postkarte_US_Gross"), "", true, 12.7f, 17.78f},
    {E::eMONITOR_3x2, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "3:2", false, 3.f, 2.f},
    {E::eMONITOR_2x3, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "2:3", true, 2.f, 3.f},
    {E::eMONITOR_4x3, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "4:3", false, 4.f, 3.f},
    {E::eMONITOR_3x4, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "3:4", true, 3.f, 4.f},
    {E::eMONITOR_5x3, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "5:3", false, 5.f, 3.f},
    {E::eMONITOR_3x5, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "3:5", true, 3.f, 5.f},
    {E::eMONITOR_5x4, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "5:4", false, 5.f, 4.f},
    {E::eMONITOR_4x5, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "4:5", true, 4.f, 5.f},
    {E::eMONITOR_16x9, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "16:9", false, 16.f, 9.f},
    {E::eMONITOR_9x16, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "9:16", true, 9.f, 16.f},
    {E::eMONITOR_16x10, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "16:10", false, 16.f, 10.f},
    {E::eMONITOR_10x16, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "10:16", true, 10.f, 16.f},
    {E::eMONITOR_17x10, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "17:10", false, 17.f, 10.f},
    {E::eMONITOR_10x17, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "10:17", true, 10.f, 17.f},
    {E::eMONITOR_25x16, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "25:16", false, 25.f, 16.f},
    {E::eMONITOR_16x25, QT_TRANSLATE_NOOP("CCropWindow", "ItemDesc_Aspect_Monitor"), "16:25", true, 16.f, 25.f},
};

// The first kind of each group after the free ones. They are named by enumerator, so a kind added
// inside a group needs no change here, but one added in front of a group does.
const int kGroupStarts[] = {E::eFOTO_10x7, E::eMITTELFORMAT_KLEINST, E::ePOCKET_FILM, E::ePORTRAET_2x1,
                            E::eDIN_A4, E::eGOLDENER_SCHNITT, E::ePOSTKARTE, E::eMONITOR_3x2};

} // namespace

// The pointer leads into the static table: it stays valid for the whole run and must not be
// deleted. Callers have to expect null for a number without a row.
const CAspectRatio::SPreset* CAspectRatio::Preset(int iRatio)
{
    // Unsigned, so a negative kind is out of range as well.
    return unsigned(iRatio) < unsigned(iRATIO_COUNT) ? &kPresets[iRatio] : nullptr;
}

// ePOCKET_FILM gives true and ePOCKET_FILM_HOCH false. A number outside the table is simply not
// found.
bool CAspectRatio::StartsGroup(int iRatio)
{
    return std::find(std::begin(kGroupStarts), std::end(kGroupStarts), iRatio) != std::end(kGroupStarts);
}

CAspectRatio::CAspectRatio()
{
    // Gives the fixed kind a 1:1 ratio until SetFixedAB supplies other sides.
    m_fFixedA = m_fFixedB = 1.f;
    Reset();
}

void CAspectRatio::Reset() { Set(eFREE); }

// Chooses a kind with its standard sides. Sides typed in earlier are lost, since both values are
// overwritten.
void CAspectRatio::Set(ERatios eRatio)
{
    // These values last only if the kind has no row. GetValue and Ratio then return -1, while
    // m_eRatio keeps the previous kind.
    m_afValue[0] = m_afValue[1] = -1.f;
    const SPreset* preset = Preset(int(eRatio));
    if (!preset)
        return;
    // The fixed kind's row holds zeros, which SetValue would raise to 1, so its sides must come
    // from the members.
    if (eRatio == eFREE_AB_FIXED)
        Set(m_fFixedA, m_fFixedB, eRatio);
    else
        Set(preset->fA, preset->fB, eRatio);
}

// Takes the sides as given without looking at the table, so they may differ from the kind's row.
// Both still pass through the limits: the -1 sides of eFREE are stored as 1.
void CAspectRatio::Set(float fA, float fB, ERatios eRatio)
{
    SetValue(0, fA);
    SetValue(1, fB);
    m_eRatio = eRatio;
}

// Changes one side and leaves the kind alone. A value of 0 is stored as 1 and 2000 as 999.99; an
// index above 1 is ignored.
void CAspectRatio::SetValue(unsigned int uiIdx, float fValue)
{
    if (uiIdx < 2)
        m_afValue[uiIdx] = Helper::MathClamp<float>(fValue, fASPECT_VALUE_MIN, fASPECT_VALUE_MAX);
}

// Returns -1 for an index above 1, and also for both sides after Set was given a kind without a
// row.
float CAspectRatio::GetValue(unsigned int uiIdx) const { return uiIdx < 2 ? m_afValue[uiIdx] : -1.f; }

float CAspectRatio::Ratio() const
{
    // This test is needed because the sides of eFREE have been limited to 1 and 1; without it the
    // free kind would come out as a square.
    if (m_eRatio == eFREE)
        return -1.f;
    // For eMONITOR_16x9 this is 16 / 9, about 1.78, and for eMONITOR_9x16 about 0.56. The check
    // fails only while the sides are still at -1.
    if (m_afValue[0] > 0.f && m_afValue[1] > 0.f)
        return m_afValue[0] / m_afValue[1];
    return -1.f;
}

// Relies on the enum order seen in the table: eFREE and eFREE_AB_FIXED come first and give false,
// and every kind after them gives true, the named formats as well as eFREE_AB.
bool CAspectRatio::InputAvailable() const { return unsigned(m_eRatio) > unsigned(eFREE_AB_FIXED); }

// Only stores the sides; the current values and ratio stay as they are, even if the fixed kind is
// already chosen. They take effect at the next Set(eFREE_AB_FIXED), which is also where the limits
// apply: 0.5 and 20 are kept here as they are, but become 1 and 20 there.
void CAspectRatio::SetFixedAB(float fA, float fB)
{
    m_fFixedA = fA;
    m_fFixedB = fB;
}
