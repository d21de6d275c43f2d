// The automatic denoise of one photo (see automaticdenoise.h).
#include "pipeline/automaticdenoise.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/noise/MP_noise.h"
#include "engine/noise/MP_noiselevel.h"
#include "engine/noise/MP_softness.h"

namespace AutomaticDenoise {
namespace {

// Whether a RAW's sensor noise (SSourceReading::sensor, on the noise-value scale) is
// noisy enough that its readings count as shared (SENSOR_SHARED_FROM).
bool SensorSharesItsNoise(float sensor) { return sensor >= MP_NoiseValueOfSigma(SENSOR_SHARED_FROM); }

// The caller's host with its result readings bounded by the source's noise, and
// its step readings marked shared where the source says so (SSourceReading) and
// carrying the noise the walk counts from.
class BoundedHost : public IsoLadder::IWalkHost {
public:
    // fromSource: the walk starts at the source's own step or its noisiest band's,
    // where its first step says what the fine scale sees of the source's noise; a
    // shown step of its own (a project's) starts elsewhere.
    BoundedHost(IsoLadder::IWalkHost& host, const SSourceReading& source, bool fromSource)
        : m_Host(host), m_Source(source), m_bConfirmed(source.confirmed && fromSource),
          m_fEvenTarget(IsoLadder::WalkTarget(IsoLadder::eLevelEven, source.noise)),
          m_dWalkSource(double(IsoLadder::WalkSource(source.noise, source.peak)))
    {
    }
    float ResultValue() const override
    {
        const float value = m_Host.ResultValue();
        // The walk's first step, whatever the level: every level then marks alike.
        if (!m_bFirstRead) {
            m_bFirstRead = true;
            m_bLostAtOnce = std::isfinite(value) && value <= m_fEvenTarget;
        }
        return std::isfinite(value) ? std::min(value, m_Source.noise) : value;
    }
    bool Read(int iso, IsoLadder::SStepReading& reading) override
    {
        if (!m_Host.Read(iso, reading))
            return false;
        reading.soft = m_Source.soft;
        reading.luma = m_Source.luma;
        reading.source = m_dWalkSource;
        // A pair drawn as the sensor's noise follows it: its distances rank the steps.
        if (reading.sensor)
            return true;
        reading.shared = reading.shared || m_Source.shared || (reading.jpeg && m_bConfirmed && m_bLostAtOnce);
        if (SensorSharesItsNoise(m_Source.sensor))
            reading.least = SENSOR_LEAST_RISE * double(m_Source.sensor);
        return true;
    }
    void Select(int iso, bool unlessSelected) override { m_Host.Select(iso, unlessSelected); }
    void Pass() override { m_Host.Pass(); }
    void Done() override { m_Host.Done(); }

private:
    IsoLadder::IWalkHost& m_Host;
    const SSourceReading m_Source;
    bool m_bConfirmed; // the source's mark, where the walk starts from it
    float m_fEvenTarget;
    double m_dWalkSource; // the noise the walk counts from (IsoLadder::WalkSource)
    mutable bool m_bFirstRead = false, m_bLostAtOnce = false;
};

} // namespace

double FlatStructure(const MP_FlatNoise& flat)
{
    double sum = 0.0;
    int weight = 0;
    for (const MP_FlatNoiseBand& b : flat.bands) {
        if (b.weight <= 0)
            continue;
        sum += b.weight * std::log(std::max(b.structure, 1e-3));
        weight += b.weight;
    }
    return weight > 0 ? std::exp(sum / weight) : 0.0;
}

int WindowsRead(const MP_FlatNoise& flat)
{
    int read = 0;
    for (const MP_FlatNoiseBand& b : flat.bands)
        read += b.windows;
    return read;
}

namespace {

// The flat areas' reading over the blocks' where the flat areas stand (enough,
// shared, flat, untextured: SFlatRule); NaN where they do not.
double FlatOverBlocks(const MP_SourceNoiseSigmas& blocks, const MP_FlatNoise& flat, const SFlatRule& rule)
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const bool lost = double(flat.sigma) >= rule.lostOverBlocks * double(blocks.sigma);
    const bool enough = flat.windows >= rule.leastWindows ||
                        (flat.windows >= rule.fewWindows && flat.windows >= rule.leastShare * WindowsRead(flat)) ||
                        (lost && flat.windows >= rule.fewestWindows);
    if (blocks.allClipped || flat.allClipped || !enough || !(flat.sigma > 0.0f) || !(blocks.sigma > 0.0f))
        return none;
    if (!(flat.chroma >= rule.sharedChroma * blocks.chroma) || !(FlatStructure(flat) <= rule.mostStructure) ||
        !(flat.luminance <= rule.mostLumaOverChroma * flat.chroma))
        return none;
    return double(flat.sigma) / double(blocks.sigma);
}

} // namespace

bool TakesFlatReading(const MP_SourceNoiseSigmas& blocks, const MP_FlatNoise& flat, const SFlatRule& rule)
{
    return FlatOverBlocks(blocks, flat, rule) <= rule.mostOverBlocks;
}

bool FlatReadingAgrees(const MP_SourceNoiseSigmas& blocks, const MP_FlatNoise& flat, const SFlatRule& rule)
{
    const double ratio = FlatOverBlocks(blocks, flat, rule);
    return ratio >= 1.0 / rule.differ && ratio <= rule.differ;
}

bool FewFlatReadAbove(const MP_SourceNoiseSigmas& blocks, const MP_FlatNoise& flat, const SFlatRule& rule)
{
    if (TakesFlatReading(blocks, flat, rule))
        return false;
    SFlatRule few = rule;
    few.leastWindows = few.fewWindows = rule.fewestWindows;
    few.leastShare = 0.0;
    const double ratio = FlatOverBlocks(blocks, flat, few);
    return ratio > rule.differ && ratio <= rule.mostOverBlocks;
}

namespace {

SSourceReading ReadDeveloped(int width, int height, const uint16_t* rgb)
{
    MP_UI_FindBestDeNoiseRectangles(width, height, rgb);
    const MP_SourceNoiseSigmas sigmas = MP_EstimateSourceNoiseSigmas(width, height, rgb);
    SSourceReading reading;
    reading.noise = sigmas.allClipped ? std::nanf("") : MP_NoiseValueOfSigma(sigmas.sigma);
    reading.peak = MP_NoiseValueOfSigma(sigmas.peak);
    reading.chroma = sigmas.chroma;
    if (sigmas.allClipped)
        return reading;
    const MP_FlatNoise flat = MP_EstimateFlatNoise(width, height, rgb);
    reading.soft = MP_PhotoSoftness(width, height, rgb) >= MP_SOFT_PHOTO;
    reading.confirmed = FlatReadingAgrees(sigmas, flat) || FewFlatReadAbove(sigmas, flat);
    if (TakesFlatReading(sigmas, flat)) {
        // The climb counts from the reading itself: the flat areas' bands already
        // weigh the light parts at their own noise.
        reading.noise = MP_NoiseValueOfSigma(flat.sigma);
        reading.peak = reading.noise;
        reading.chroma = flat.chroma;
        reading.luma = flat.sigma > 0.0f ? flat.luminance / flat.sigma : 1.0f;
        // Where both readings agree, the fine scale sees the noise and the walk's
        // distances follow it: marked shared there too, the tune half's white JPEGs
        // and 16-bit shared noise lost 0.15 and 0.31 dB on average.
        reading.shared = !reading.confirmed;
    }
    return reading;
}

SSourceReading WithinSensor(SSourceReading reading, const MP_SensorSigma& sensor, float onFlat)
{
    if (!(sensor.sigma > 0.0f) || !std::isfinite(reading.noise))
        return reading;
    reading.sensor = MP_NoiseValueOfSigma(sensor.sigma);
    reading.shared = reading.shared || SensorSharesItsNoise(reading.sensor);
    // The carry knows each block's noise; the photo says only where it is flat.
    reading.noise = onFlat > 0.0f ? MP_NoiseValueOfSigma(onFlat)
                                  : std::min(reading.noise, MP_NoiseValueOfSigma(float(SENSOR_MOST * sensor.sigma)));
    reading.peak = std::max(reading.noise, std::min(reading.peak, MP_NoiseValueOfSigma(float(SENSOR_MOST * sensor.peak))));
    const float least = MP_NoiseValueOfSigma(float(SENSOR_LEAST * sensor.sigma));
    if (onFlat <= 0.0f && reading.noise < least) {
        reading.noise = least;
        reading.peak = std::max(reading.peak, least);
        reading.shared = true;
    }
    return reading;
}

} // namespace

SSourceReading ReadSource(int width, int height, const uint16_t* rgb, const MP_SensorSigma& sensor)
{
    const float onFlat = sensor.sigma > 0.0f ? MP_SensorSigmaOnFlat(sensor, width, height, rgb) : 0.0f;
    return WithinSensor(ReadDeveloped(width, height, rgb), sensor, onFlat);
}

float SourceIso(const SSourceReading& source)
{
    const int step = IsoLadder::StepOfNoise(source.noise);
    return step < 0 ? std::nanf("") : float(IsoLadder::Step(step).iso);
}

namespace {

// The step of the source's noisiest band where it counts (IsoLadder::WalkSource).
int BandStep(const SSourceReading& source)
{
    return IsoLadder::StepOfNoise(IsoLadder::WalkSource(source.noise, source.peak));
}

} // namespace

float ClimbStartIso(float shownIso, const SSourceReading& source)
{
    const int own = IsoLadder::StepOfNoise(source.noise);
    const int band = BandStep(source);
    if (own >= 0 && band > own && shownIso == float(IsoLadder::Step(own).iso))
        return float(IsoLadder::Step(band).iso);
    return shownIso;
}

int Choose(IsoLadder::IWalkHost& host, const SSourceReading& source, IsoLadder::ELevel level, float shownIso)
{
    const int own = IsoLadder::StepOfNoise(source.noise);
    if (own < 0)
        return -1;
    if (level == IsoLadder::eLevelNone) {
        // No search: the step is chosen as the walk's kept step is, after it is done.
        host.Done();
        host.Select(IsoLadder::Step(own).iso, false);
        return own;
    }
    const float start = ClimbStartIso(shownIso, source);
    const int from = IsoLadder::StepOfIso(start);
    BoundedHost bounded(host, source, from == own || from == BandStep(source));
    const int kept =
        IsoLadder::Walk(bounded, start, IsoLadder::WalkTarget(level, source.noise), IsoLadder::LevelClimb(level));
    const int most = source.sensor > 0.0f
                         ? std::max(own, IsoLadder::StepOfNoise(float(SENSOR_MOST_KEPT) * source.sensor))
                         : IsoLadder::STEPS - 1;
    if (kept <= most)
        return kept;
    host.Select(IsoLadder::Step(most).iso, false);
    return most;
}

} // namespace AutomaticDenoise
