// Test helpers for the pipeline: a kernel-call recorder and small service fakes.
//
// The recorder replaces the dispatcher's final engine call, so a test sees every
// kernel run a preset makes (name, size, parameter record, progress window)
// without the kernels having to exist; it can also forward to the engine.
#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/MP_calc.h"
#include "pipeline/openclmanager.h"
#include "pipeline/operatorcatalogue.h"
#include "pipeline/operators.h"
#include "pipeline/postprocessing.h"
#include "app/services_ui.h"
#include "support/engine_start.h"

namespace pipelinetest {

// An operator's parameter of `kind` (eSLIDER, eSPLINE, ...) with the given leading values.
inline SParameter Param(int kind, std::initializer_list<float> values)
{
    SParameter p;
    p.eType = kind;
    int i = 0;
    for (float v : values)
        p.pfValues[i++] = v;
    return p;
}

struct RecordedRun {
    std::string name;
    unsigned width = 0, height = 0;
    bool inPlace = false;
    const void* source = nullptr;
    int category = 0;
    float start = 0, range = 0;
    bool upload = false, download = false;
    std::shared_ptr<MP_Params> params; // the record as the engine received it
};

class KernelRecorder {
public:
    explicit KernelRecorder(bool forward = false) : m_forward(forward)
    {
        m_previous = OpenCLManager::SetKernelRunner([this](const KernelRun& r) {
            RecordedRun rec;
            rec.name = r.name;
            rec.width = r.width;
            rec.height = r.height;
            rec.inPlace = r.source == r.destination;
            rec.source = r.source;
            rec.category = r.category;
            rec.start = r.start;
            rec.range = r.range;
            rec.upload = r.upload;
            rec.download = r.download;
            rec.params = std::make_shared<MP_Params>(*r.params);
            runs.push_back(rec);
            if (onRun)
                onRun(r);
            return m_forward ? OpenCLManager::RunOnEngine(r) : result;
        });
    }
    ~KernelRecorder() { OpenCLManager::SetKernelRunner(m_previous); }
    KernelRecorder(const KernelRecorder&) = delete;
    KernelRecorder& operator=(const KernelRecorder&) = delete;

    std::vector<std::string> Names() const
    {
        std::vector<std::string> n;
        for (const auto& r : runs)
            n.push_back(r.name);
        return n;
    }
    size_t Count(const std::string& name) const
    {
        size_t c = 0;
        for (const auto& r : runs)
            c += r.name == name ? 1 : 0;
        return c;
    }

    std::vector<RecordedRun> runs;
    int result = 0;                                   // what a recorded run returns when not forwarded
    std::function<void(const KernelRun&)> onRun;     // called for every run (e.g. to write into the buffer)

private:
    bool m_forward;
    OpenCLManager::KernelRunner m_previous;
};

class FakeDock : public Services::IPostProcessingDock {
public:
    int filmType = 0;
    float intensity = 0, grain = 0;
    std::vector<std::vector<float>> filmTable; // record i = film type i
    bool rgbFromImage = false;
    int showMode = 0;
    float difference = 0.5f;
    float sourceNoise = 1.0f;
    float resultNoise = -1.0f;
    QString resultLabel;
    int iconCleared = 0;
    float iconValue = -1.0f;

    int CurrentFilmType() const override { return filmType; }
    float FilmTypeIntensity() const override { return intensity; }
    float FilmTypeGrain() const override { return grain; }
    bool FilmTypeRecord(int index, float record[Services::FILMTYPE_VALUES]) const override
    {
        if (index < 0 || index >= int(filmTable.size()))
            return false;
        for (int i = 0; i < Services::FILMTYPE_VALUES; ++i)
            record[i] = filmTable[size_t(index)][size_t(i)];
        return true;
    }
    bool IsDenoiseRGBBFromImage() const override { return rgbFromImage; }
    int GetDeNoiseChannelShowMode() const override { return showMode; }
    float DifferenceSliderValue() const override { return difference; }
    float SourceNoiseValue() const override { return sourceNoise; }
    void SetResultNoiseValue(float v) override { resultNoise = v; }
    void SetResultNoiseLabel(const QString& t) override { resultLabel = t; }
    void ClearDeNoiseIcon(bool) override { ++iconCleared; }
    void SetDeNoiseIconByValue(bool, float v) override { iconValue = v; }
    ~FakeDock() override { OperatorCatalogue::WithdrawKernels(this); }

    // Offers only these kernels to the preset reader, as the dock's catalogue does.
    void Offer(const QStringList& kernels) { OperatorCatalogue::PublishKernels(this, kernels); }

    // The run context the processing controller fills from this dock.
    CPostProcessing::SRunContext Context() const
    {
        CPostProcessing::SRunContext c;
        c.filmType = CPostProcessing::SFilmTypeChoice{filmType, intensity, grain};
        for (const std::vector<float>& record : filmTable)
            c.filmTypeTable.insert(c.filmTypeTable.end(), record.begin(), record.end());
        c.luminanceFromImage = rgbFromImage;
        c.channelShowMode = showMode;
        c.difference = difference;
        return c;
    }

    // A neutral film-type record: every step would change nothing.
    static std::vector<float> NeutralRecord()
    {
        std::vector<float> r(Services::FILMTYPE_VALUES, 0.0f);
        r[1] = r[2] = r[4] = 0.5f;
        for (int k = 8; k <= 15; ++k)
            r[size_t(k)] = 0.5f;
        r[5] = 0.36f;
        r[24] = 1.0f;
        return r;
    }
};

class FakeProgress : public Services::IProgress {
public:
    struct Entry {
        unsigned category;
        QString text;
        float progress;
    };
    std::vector<Entry> entries;
    void AddMessage(unsigned c, const QString& t, unsigned) override { entries.push_back({c, t, -1.0f}); }
    void AddMessage(unsigned c, const QString& t, unsigned, float p) override { entries.push_back({c, t, p}); }
    void AddProgress(unsigned c, float p) override { entries.push_back({c, QString(), p}); }
};

class FakeOptions : public Services::IOptions {
public:
    bool preview = true;
    QString locale = QStringLiteral("de_DE");
    std::vector<float> weights; // the options dialog's luminance weights; empty: none published
    bool IsPreviewBuffer() const override { return preview; }
    QString LocaleName() const override { return locale; }
    bool LuminanceWeights(float rgb[3]) const override
    {
        for (size_t i = 0; i < weights.size() && i < 3; ++i)
            rgb[i] = weights[i];
        return weights.size() == 3;
    }
};

// Installs fakes for the duration of a test and removes them afterwards.
struct ServiceScope {
    FakeDock dock;
    FakeProgress progress;
    FakeOptions options;
    ServiceScope(bool withDock = true)
    {
        if (withDock)
            Services::SetPostProcessingDock(&dock);
        Services::SetProgress(&progress);
        Services::SetOptions(&options);
    }
    ~ServiceScope()
    {
        Services::SetPostProcessingDock(nullptr);
        Services::SetProgress(nullptr);
        Services::SetOptions(nullptr);
        Services::SetMainWindow(nullptr);
        Services::SetDocumentImages(nullptr);
        Services::SetTimeline(nullptr);
        Services::SetImagePreview(nullptr);
        Services::SetImageAnalysis(nullptr);
        Services::SetOptionsWindow(nullptr);
    }
};

} // namespace pipelinetest
