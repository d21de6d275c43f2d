// Kernel runs of the fixed-sequence passes of the preset class (optimizer,
// colour tones, documents, emotion): one MP_Params record filled with the common
// fields once, then per run the sliders in p[0][0], p[1][0], ..., further sets
// (spline, points, position, colour), the layer combo and the cleared geometry
// set. Values of earlier runs that a run does not write stay as they were.
#pragma once
#include <QSize>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "engine/MP_calc.h"
#include "engine/MP_paramrows.h"
#include "engine/MP_math.h"
#include "pipeline/kernelrecord.h"
#include "pipeline/openclmanager.h"
#include "pipeline/services.h"

namespace PassSteps {

// One parameter set after the sliders.
struct SSet {
    enum EKind { Spline, Points, Position, Colour } kind;
    float v[12];
};

inline SSet SplineY(float y0, float y1, float y2, float y3, float y4, float y5)
{
    return {SSet::Spline, {y0, y1, y2, y3, y4, y5}};
}
inline const SSet kM1 = SplineY(1, 1, 1, 1, 1, 1);
inline const SSet kCentre = {SSet::Position, {0.5f, 0.5f}};
inline SSet Colour(float r, float g, float b) { return {SSet::Colour, {r, g, b}}; }
// Six points with x = 0, 0.2, ..., 1 and the given y.
inline SSet PointsY(float y0, float y1, float y2, float y3, float y4, float y5)
{
    return {SSet::Points, {y0, y1, y2, y3, y4, y5}};
}

inline void Report(unsigned category, float progress)
{
    if (Services::IProgress* p = Services::Progress())
        p->AddProgress(category, progress);
}

class CStepPass {
public:
    CStepPass(unsigned fullWidth, unsigned fullHeight, unsigned short* buffer, QSize size)
        : m_buffer(buffer), m_size(size), m_p(std::make_unique<MP_Params>())
    {
        PrepareKernelRecord(*m_p, fullWidth, fullHeight, size.width(), size.height());
    }
    bool Valid() const { return m_buffer && m_size.width() > 0 && m_size.height() > 0; }
    void ClearValues() { std::memset(m_p->p, 0, sizeof(m_p->p)); }
    MP_Params& Params() { return *m_p; }
    unsigned short* Buffer() const { return m_buffer; }
    QSize Size() const { return m_size; }

    // One run: sliders, further sets, the combo (mode, opacity), the cleared geometry.
    void Step(const char* kernel, std::initializer_list<float> sliders, std::initializer_list<SSet> sets = {},
              float opacity = 100.0f, float mode = 0.0f, int category = -1, float start = 0.0f, float range = 0.0f)
    {
        int s = 0;
        for (float v : sliders)
            MP_value(*m_p, s++) = v;
        for (const SSet& set : sets)
            Write(s++, set);
        MP_row(*m_p, s)[0] = mode;
        MP_row(*m_p, s)[1] = opacity;
        std::memset(MP_row(*m_p, s + 1), 0, MP_ROW_BYTES);
        float* b = reinterpret_cast<float*>(m_buffer);
        OpenCLManager::getInstance()->executeKernel(kernel, unsigned(m_size.width()), unsigned(m_size.height()), b,
                                                    b, 6, 6, m_p.get(), category, start, range,
                                                    true, true);
    }

private:
    void Write(int s, const SSet& set)
    {
        float* row = MP_row(*m_p, s);
        switch (set.kind) {
        case SSet::Spline:
        case SSet::Points:
            for (int i = 0; i < 6; ++i) {
                row[2 * i] = 0.2f * float(i);
                row[2 * i + 1] = set.v[i];
            }
            break;
        case SSet::Position:
            row[0] = set.v[0];
            row[1] = set.v[1];
            break;
        case SSet::Colour:
            row[2] = set.v[0];
            row[3] = set.v[1];
            row[4] = set.v[2];
            break;
        }
    }

    unsigned short* m_buffer;
    QSize m_size;
    std::unique_ptr<MP_Params> m_p;
};

} // namespace PassSteps
