// The RAW adjust record: the white-balance colour, 72 slider positions and two
// flags of the RAW adjust window, handed by value from that window through the
// documents to the series. Every float is its control's position normalised to
// 0..1 over the control's range; words 67 and 76 are 32-bit integer flags.
#pragma once
#include <cstdint>

union MP_RAWADJUST_WORD {
    float f;
    int32_t i;
};

struct MP_RAWADJUST_DATA {
    enum EValue {
        eWHITEBALANCE_TEMPERATURE = 0,
        eWHITEBALANCE_RED, eWHITEBALANCE_GREEN, eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY, eDENOISE_NOISE, eDENOISE_COLORCLOUDS, eDENOISE_BANDING, eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL, eDENOISE_SHARPEN,
        eCOLORBALANCE_CR, eCOLORBALANCE_MG, eCOLORBALANCE_YB,
        eCOLORBALANCE_WHITE, eCOLORBALANCE_WHITE_CR, eCOLORBALANCE_WHITE_MG, eCOLORBALANCE_WHITE_YB,
        eCOLORBALANCE_BLACK, eCOLORBALANCE_BLACK_CR, eCOLORBALANCE_BLACK_MG, eCOLORBALANCE_BLACK_YB,
        eEXPOSE_BRILLIANCE, eEXPOSE_GAMMA, eEXPOSE_DYN_BRIGHTNESS, eEXPOSE_CONTRAST, eEXPOSE_SHADOWS,
        eEXPOSE_LIGHTS, eEXPOSE_BLACKPOINT, eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY, eDETAIL_CLARITY_SHADOWS, eDETAIL_CLARITY_MIDTONES, eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL, eDETAIL_MICRODETAIL_SHADOWS, eDETAIL_MICRODETAIL_MIDTONES, eDETAIL_MICRODETAIL_LIGHTS,
        eCOLOR_CA_GREEN, eCOLOR_CA_BLUE, eCOLOR_CA_RED, eCOLOR_ABERRATION,
        eCOLOR_DYNAMIC, eCOLOR_INTENSITY, eCOLOR_SHADOWS, eCOLOR_LIGHTS,
        ePALETTE_RED, ePALETTE_ORANGE, ePALETTE_YELLOW, ePALETTE_GREEN, ePALETTE_CYAN, ePALETTE_BLUE,
        ePALETTE_PURPLE, ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE, eDISTORTION_LENS, eDISTORTION_ROTATE, eDISTORTION_VERTICAL, eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM, eDISTORTION_TRAPEZH, eDISTORTION_TRAPEZV, eDISTORTION_STRETCHV, eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT, eDISTORTION_SCROLLH, eDISTORTION_SCROLLV, eDISTORTION_AUTOFIT,
        eFX_FOG, eFX_HIGHLIGHTS, eFX_SEPIA, eFX_GRAIN, eFX_ND_TOP, eFX_ND_BOTTOM, eFX_ND_LEFT, eFX_ND_RIGHT,
        ePANORAMA_MODE,
        eCOUNT
    };

    MP_RAWADJUST_WORD w[eCOUNT];

    float Value(EValue e) const { return w[e].f; }
    void SetValue(EValue e, float v) { w[e].f = v; }
    int32_t Flag(EValue e) const { return w[e].i; }
    void SetFlag(EValue e, int32_t v) { w[e].i = v; }

    // The value at which the chain treats a float word as unchanged (0 for the
    // flags, the quality, the white-balance colour and the detail tone curves,
    // which have none of their own).
    static float Neutral(EValue e);
    // A record in which every float is neutral and both flags are 0.
    static MP_RAWADJUST_DATA NeutralRecord();
};

static_assert(MP_RAWADJUST_DATA::eCOUNT == 77, "the RAW adjust record holds 77 words");
static_assert(sizeof(MP_RAWADJUST_DATA) == 308, "the RAW adjust record is 308 bytes, passed by value");
