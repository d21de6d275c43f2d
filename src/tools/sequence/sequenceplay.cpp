// The sequence player's play parameters, frame metric and tick arithmetic.
#include "tools/sequence/sequenceplay.h"

#include <algorithm>
#include <cmath>

// Moves a relative position between 0 and 1 over time and turns it into two neighbouring exposures
// and a fade between them. SPlayParam::Init fits the speed range to the exposure count,
// SSequenceMetric::Init supplies the step size that Advance takes, and the metric's Update reads
// the position Advance leaves. After a Reset speed and step count are 0, so nothing moves until
// both Inits have run with at least two exposures.
const float SPlayParam::fREFRESH_INTERVAL = 10.0f;
const float SPlayParam::fIMAGE_INTERVAL = 50.0f;
const float SPlayParam::fDEFAULT_WEIGHT_BLEND_REL = 0.75f;
const float SPlayParam::fSPEED_MIN = 0.2f;
const float SPlayParam::fSPEED_MAX = 500.0f;
const SPlayParam::EPlayMode SPlayParam::eDEFAULT_MODE = SPlayParam::ePM_PINGPONG;
const bool SPlayParam::bDEFAULT_IMAGE_BLEND = true;

void SPlayParam::Reset()
{
    m_fSpeedMin = fSPEED_MIN;
    m_fSpeedMax = fSPEED_MAX;
    m_fSpeedDefault = 0.0f;
    m_ePlayMode = ePM_NONE;
    m_bImageBlend = false;
    // The direction must be 0 before SetDefault: ping-pong keeps a negative sign, so a leftover -1
    // would start the run backwards.
    m_fSpeed = m_fDirection = m_fPosRel = m_fWeightBlendRel = 0.0f;
    SetDefault();
}

void SPlayParam::SetDefault()
{
    m_bImageBlend = bDEFAULT_IMAGE_BLEND;
    m_fSpeed = m_fSpeedDefault;
    m_fWeightBlendRel = fDEFAULT_WEIGHT_BLEND_REL;
    SetPlayMode(eDEFAULT_MODE);
}

void SPlayParam::SetPlayMode(EPlayMode mode)
{
    m_ePlayMode = mode;
    switch (mode) {
    case ePM_PINGPONG:
        m_fDirection = m_fDirection >= 0.0f ? 1.0f : -1.0f;
        break;
    case ePM_FORWARD:
        m_fDirection = 1.0f;
        break;
    case ePM_BACKWARD:
        m_fDirection = -1.0f;
        break;
    default:
        m_fDirection = 0.0f;
        break;
    }
}

bool SPlayParam::IsDefault() const
{
    return m_ePlayMode == ePM_PINGPONG && m_bImageBlend &&
           std::fabs(m_fSpeed - m_fSpeedDefault) <= 0.01f * (m_fSpeedMax - m_fSpeedMin) &&
           std::fabs(m_fWeightBlendRel - fDEFAULT_WEIGHT_BLEND_REL) <= 0.01f;
}

void SPlayParam::Init(int n)
{
    if (n <= 1) {
        Reset();
        return;
    }
    // At the default speed a run over the whole sequence lasts 2.5 s.
    const float b = float(n) / 2.5f;
    // For n = 5, b is 2: the range is 0.4 to 10 and the default 2. The minimum stays at or below 1
    // and the maximum at or above 5, so the range is never empty.
    m_fSpeedMin = std::clamp(0.2f * b, fSPEED_MIN, 1.0f);
    m_fSpeedMax = std::clamp(5.0f * b, 5.0f, fSPEED_MAX);
    m_fSpeedDefault = std::clamp(b, m_fSpeedMin, m_fSpeedMax);
    // Replaces the 0 that Reset leaves; a speed already set is kept, within the new range.
    if (m_fSpeed < 0.2f)
        m_fSpeed = m_fSpeedDefault;
    m_fSpeed = std::clamp(m_fSpeed, m_fSpeedMin, m_fSpeedMax);
}

float SPlayParam::SpeedToPercent(float speed) const
{
    const float range = m_fSpeedMax - m_fSpeedMin;
    if (!(range > 0.0f))
        return 0.0f;
    return std::clamp((std::clamp(speed, m_fSpeedMin, m_fSpeedMax) - m_fSpeedMin) / range, 0.0f, 1.0f);
}

float SPlayParam::PercentToSpeed(float percent) const
{
    const float speed = m_fSpeedMin + (m_fSpeedMax - m_fSpeedMin) * std::clamp(percent, 0.0f, 1.0f);
    // std::clamp needs an upper bound not below the lower one, hence the max.
    return std::clamp(speed, m_fSpeedMin, std::max(m_fSpeedMin, m_fSpeedMax));
}

void SPlayParam::Advance(float stepRel, float dt)
{
    // For n = 5, speed 2 and dt = 10, a tick moves 2 * 0.0002 * 10 = 0.004, so 250 ticks cover the
    // run.
    float p = m_fPosRel + m_fSpeed * stepRel * dt * m_fDirection;
    if (p > 1.0f) {
        // Ping-pong leaves the overshoot to the final clamp: 1.002 becomes 1, and the next tick
        // heads back.
        if (m_ePlayMode == ePM_PINGPONG)
            m_fDirection = -1.0f;
        else
            p = 0.0f;
    } else if (p < 0.0f) {
        if (m_ePlayMode == ePM_PINGPONG)
            m_fDirection = 1.0f;
        else
            p = 1.0f;
    }
    m_fPosRel = std::clamp(p, 0.0f, 1.0f);
}

QString SPlayParam::ToString(EPlayMode mode)
{
    switch (mode) {
    case ePM_PINGPONG:
        return "ePM_PINGPONG";
    case ePM_FORWARD:
        return "ePM_FORWARD";
    case ePM_BACKWARD:
        return "ePM_BACKWARD";
    default:
        return "ePM_NONE";
    }
}

SPlayParam::EPlayMode SPlayParam::FromString(const QString& text)
{
    for (EPlayMode mode : {ePM_PINGPONG, ePM_FORWARD, ePM_BACKWARD})
        if (text == ToString(mode))
            return mode;
    // Unknown text gives the mode whose direction is 0, in which Advance stands still.
    return ePM_NONE;
}

void SSequenceMetric::Reset()
{
    m_uiImageIdx = m_uiImageIdxNext = 0;
    m_fTransition = m_fStepRel = 0.0f;
    m_uiSteps = 0;
}

void SSequenceMetric::Init(int n)
{
    Reset();
    if (n > 1) {
        m_fStepRel = (1.0f / float(n)) * 0.001f;
        // 255 steps for each of the n - 1 pairs plus one: n = 5 gives 1021.
        m_uiSteps = 255u * unsigned(n) - 254u;
    }
}

void SSequenceMetric::SetImageIdx(unsigned i, int n)
{
    const unsigned last = n > 0 ? unsigned(n - 1) : 0u;
    m_uiImageIdx = std::min(i, last);
    // At the last exposure both indices are equal, which IsValid rejects and Update uses to detect
    // the end.
    m_uiImageIdxNext = std::min(i + 1, last);
}

void SSequenceMetric::Update(float posRel, int n)
{
    if (n < 2 || m_uiSteps == 0)
        return;
    const float steps = float(m_uiSteps) * posRel;
    // Limits are tested before the cast, as converting a negative, NaN or too large float to
    // unsigned is undefined.
    const unsigned a = !(steps > 0.0f) ? 0u : steps >= float(m_uiSteps) ? m_uiSteps : unsigned(steps);
    const unsigned i = a / 255u;
    SetImageIdx(i, n);
    // For n = 5, position 0.5 gives a = 510 and i = 2: pair 2 and 3 at transition 0. Position 1
    // gives i = 4 and takes the other branch.
    if (m_uiImageIdx < m_uiImageIdxNext) {
        m_fTransition = float(a - 255u * i) / 256.0f;
    } else {
        // The last exposure is reached: the last pair, fully faded.
        SetImageIdx(unsigned(n - 2), n);
        m_fTransition = 1.0f;
    }
}
