// The model behind the sequence player: the play parameters (mode, speed and
// its range, direction, position, blends), the frame metric that turns a
// relative position into a pair of exposures and a transition between them,
// and the arithmetic of one playback tick. The number of exposures N is the
// current series' count, handed in by the caller each time; nothing keeps a copy.
#pragma once

#include <QString>
#include <cstdint>

struct SPlayParam {
    enum EPlayMode : int { ePM_PINGPONG = 0, ePM_FORWARD = 1, ePM_BACKWARD = 2, ePM_NONE = 3 };

    static const float fREFRESH_INTERVAL;        // ms between two ticks
    static const float fIMAGE_INTERVAL;          // ms between two drawings of the image
    static const float fDEFAULT_WEIGHT_BLEND_REL;
    static const float fSPEED_MIN;
    static const float fSPEED_MAX;
    static const EPlayMode eDEFAULT_MODE;
    static const bool bDEFAULT_IMAGE_BLEND;

    EPlayMode m_ePlayMode = ePM_PINGPONG;
    bool m_bImageBlend = true;
    float m_fSpeed = 0.0f;        // a full run over the sequence takes N / speed seconds
    float m_fDirection = 1.0f;    // +1, -1 or 0
    float m_fPosRel = 0.0f;       // 0 first exposure .. 1 last
    float m_fWeightBlendRel = 0.75f;
    float m_fSpeedMin = 0.2f;
    float m_fSpeedMax = 500.0f;
    float m_fSpeedDefault = 0.0f;

    SPlayParam() { Reset(); }
    // Everything back, then the defaults.
    void Reset();
    // Image blend, speed, weight blend and ping-pong; position and range stay.
    void SetDefault();
    // Stores the mode and sets the direction it implies (ping-pong keeps the sign).
    void SetPlayMode(EPlayMode mode);
    // Whether mode, image blend, speed and weight blend are at their defaults.
    bool IsDefault() const;
    // Fits the speed range and the default speed to a sequence of n exposures.
    void Init(int n);
    // A speed as a fraction 0..1 of the speed range, and back.
    float SpeedToPercent(float speed) const;
    float PercentToSpeed(float percent) const;
    // One tick's move of the position by dt ms at `stepRel` per ms and unit speed:
    // ping-pong turns at the ends, the other modes jump to the opposite end.
    void Advance(float stepRel, float dt);

    static QString ToString(EPlayMode mode);
    static EPlayMode FromString(const QString& text);
};

struct SSequenceMetric {
    uint32_t m_uiImageIdx = 0;     // first exposure of the shown pair
    uint32_t m_uiImageIdxNext = 0; // second exposure of the pair
    float m_fTransition = 0.0f;    // 0 the first exposure, 1 the second
    float m_fStepRel = 0.0f;       // position change per ms at speed 1
    uint32_t m_uiSteps = 0;        // position steps over the sequence: 255 per pair plus one

    SSequenceMetric() { Reset(); }
    void Reset();
    // Step size and step count for n exposures; a sequence needs two.
    void Init(int n);
    // The pair starting at exposure i, both indices clamped to the sequence.
    void SetImageIdx(unsigned i, int n);
    // The pair and transition for a relative position.
    void Update(float posRel, int n);
    bool IsIdxValid(unsigned i, int n) const { return n > 0 && i < unsigned(n); }
    bool IsValid(int n) const
    {
        return m_uiImageIdx < m_uiImageIdxNext && IsIdxValid(m_uiImageIdx, n) && IsIdxValid(m_uiImageIdxNext, n);
    }
};

// The image view's clock: gathers tick times and says when a drawing is due,
// carrying the time beyond the interval into the next one.
inline bool ImageDue(float& imageTime, float dt)
{
    imageTime += dt;
    if (imageTime < SPlayParam::fIMAGE_INTERVAL)
        return false;
    imageTime = imageTime - SPlayParam::fIMAGE_INTERVAL > 0.0f ? imageTime - SPlayParam::fIMAGE_INTERVAL : 0.0f;
    return true;
}
