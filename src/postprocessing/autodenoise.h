// HDRAutoDenoise: the automatic choice of the denoise preset behind the denoise
// area's preset buttons. The optimal-preset button selects the library's percent
// preset of the shown ISO step, then - once per document or level choice - climbs
// the ISO ladder by AutomaticDenoise::Choose (pipeline/automaticdenoise.h, the
// batch's road too) from a few steps above that step, or above
// the step of the source's noisiest brightness band where that stands out (a new
// level's walk on the same photo climbs from where the last one started), re-running the
// image with each preset until the result's noise crosses the target of the chosen
// level or the level's climb ends, and keeps the visited step whose result came
// closest to it. The sharpen
// button selects the sharpen preset of the source's step; the customize button
// shows the user's own presets.
//
// With a measure (the main window's tile measure), each step the walk visits is
// only measured, and the kept step alone is chosen and computed on the whole
// image. Without one, or where it measures nothing (small images), the walk
// relies on every selection computing the image before it returns, so that the
// result's noise is stored in the area by then. The climb past the kept step
// reads its steps on tiles in any case (see SetReaderMaker). In preview-size mode it
// stores none: the walk would read a stale value, so only the first selection is
// made and the search stays armed. A noise value that is not finite stands for no
// ISO step, and nothing is chosen from it.
#pragma once

#include "pipeline/automaticdenoise.h"
#include "pipeline/isoladder.h"

#include <QObject>
#include <functional>

class CPostProcessing;
class HDRPresetGroupBox;

class HDRDenoiseArea;

class HDRAutoDenoise : public QObject, private IsoLadder::IWalkHost {
    Q_OBJECT
public:
    // Answers the area's preset buttons; the library is the program's preset dock.
    HDRAutoDenoise(HDRDenoiseArea* area, QObject* parent);

    // The start ISO of both preset buttons, truncated and clamped to the ladder; 0 when unknown.
    static int StartIso(float beforeIso);

    // The remaining noise of a preset's full run without showing it; NaN when it
    // cannot be measured so (the step is then chosen and shown). With one, the walk
    // measures the steps it visits and shows only the one it keeps.
    using Measure = std::function<float(CPostProcessing& preset)>;
    void SetMeasure(Measure measure) { m_measure = std::move(measure); }
    // Past the walk's kept step every level climbs on while each next step reads
    // better (IsoLadder::ClimbOn); "weich" then takes the next stronger step and
    // "körnig" the next weaker one where it reads about as good
    // (IsoLadder::ShiftForLevel). A reader of steps is made once per
    // walk, when the climb first asks; an empty one (no photo, preview-size mode)
    // reads nothing, and the walk keeps its step.
    using Reader = std::function<bool(CPostProcessing& preset, IsoLadder::SStepReading& reading)>;
    void SetReaderMaker(std::function<Reader()> maker) { m_makeReader = std::move(maker); }

public slots:
    // The optimal-preset button: the percent preset of the source's step, then the walk when armed.
    void ChooseOptimal();
    // The sharpen-preset button: the sharpen preset of the source's step.
    void ChooseSharpen();
    // The customize button: the library's own presets, the first one chosen.
    void ChooseOwn();

private:
    // Selects the tile of an ISO in library category i; false when there is no such tile.
    bool SelectIsoPreset(int category, int iso, bool unlessSelected);
    // AutomaticDenoise::Choose with the area's source values and the chosen level.
    void WalkIsoLadder();
    // The step the walk counts from: the shown one, or where the walk that chose it started.
    float WalkShownIso() const;
    IsoLadder::ELevel ChosenLevel() const;
    // IsoLadder::IWalkHost: the area's stored result value, the library's percent presets.
    float ResultValue() const override;
    void Select(int iso, bool unlessSelected) override;
    bool Read(int iso, IsoLadder::SStepReading& reading) override;
    void Pass() override;
    void Done() override;

    // Measures the percent preset of an ISO step on tiles into m_fMeasured; false
    // when it cannot be measured so (no measure, small image, no preset).
    bool MeasureStep(int iso);
    // The library's tile of an ISO in category i; null when there is none.
    static HDRPresetGroupBox* IsoTile(int category, int iso);

    HDRDenoiseArea* m_pArea;
    Measure m_measure;
    std::function<Reader()> m_makeReader;
    Reader m_reader;          // this walk's, once made
    bool m_bReaderMade = false;
    bool m_bMeasuring = false; // inside the walk, measuring on tiles
    bool m_bShown = false;     // a step of this choice was computed on the whole image
    int m_iMeasuredIso = 0;    // the step of m_fMeasured; 0: the shown step's stored value counts
    float m_fMeasured = 0.0f;
    int m_iVisitedIso = 0;     // the step the walk is on, for its log line
    // The last walk's kept ISO, the source value it walked on and the ISO it started from.
    float m_fOutcomeIso = 0.0f;
    float m_fOutcomeSource = 0.0f;
    float m_fOutcomeStart = 0.0f;
};
