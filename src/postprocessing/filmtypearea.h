// HDRFilmTypeArea: the film types "Filmtyp", named looks read from the catalogue
// "settings/filmtypes_noctaro.xml" into a table of records, a combo box choosing
// one, the before/after switch, the sliders "Intensität" and "Körnung", a reset
// button and a variant browser over the looks. A chosen film type is reported
// once, and the dock hands it to every preset of the library and the bound one;
// the processing controller reads the choice and the table before each run. The
// area is built hidden.
#pragma once

#include "pipeline/filmtypecatalogue.h"
#include "postprocessing/toolarea.h"

#include <vector>

class HDRSlider;
class QPushButton;
namespace GUI {
class CComboBox;
}

// What the film-type area shows: the chosen film-type number (0 none), the
// combo's entry, the two sliders' fractions and the engine's before/after mode
// the two buttons mirror (0 the look before the operator chain, else after it).
struct SFilmTypeValues {
    int type = 0;
    int entry = 0;
    float intensity = 1.0f;
    float grain = 0.2f;
    int afterMode = 1;
};

class HDRFilmTypeArea : public HDRToolArea {
    Q_OBJECT
public:
    static constexpr int RECORDS = FilmTypeCatalogue::RECORDS;
    static constexpr int VALUES = FilmTypeCatalogue::VALUES;

    explicit HDRFilmTypeArea(QWidget* parent);

    // "settings/filmtypes_noctaro.xml" beside the executable's folder.
    static QString CataloguePath();
    // Refills the combo box and the table from a catalogue file without running a handler.
    void ReadCatalogue(const QString& path);
    int Count() const { return m_iCount; }

    SFilmTypeValues Values() const;
    // The chosen film-type number: 0 for none, a separator or an empty catalogue.
    int CurrentType() const;
    // Copies record `index` of the table; false when the table has no such record.
    bool Record(int index, float record[VALUES]) const;
    // The grain strength of a film type (the centre of the "Körnung" slider); 0 without a record.
    float GrainStrength(int type) const;
    // Selects entry 0 without signals and sets the reset button and the grain slider to
    // match; the intensity stays. Returns the entry's film-type number.
    int ResetToFirst();
    // The two buttons follow the engine's before/after mode, without signals.
    void ShowOrderFromEngine();

    GUI::CComboBox* FilmTypComboBox = nullptr; // the film-type number is each entry's user data
    QPushButton* FilmTypResetButton = nullptr;
    QPushButton* FilmTypBrowserButton = nullptr; // hidden
    HDRSlider* FilmTypIntensitySlider = nullptr; // "Intensität"
    HDRSlider* FilmTypGrainingSlider = nullptr;  // "Körnung"
    QPushButton* FilmTypPreButton = nullptr;     // film type before the operator chain
    QPushButton* FilmTypPostButton = nullptr;    // film type after it

signals:
    // The combo's film type was taken over; the dock writes it into the presets.
    void filmTypeChosen(int type);

public slots:
    // Takes the combo's film type into the reset button and the sliders, then reports it.
    void handleFilmTypIndexChanged();
    // The combo's handler: takes the film type over, then asks for the recomputation.
    void filmTypIndexChanged();

private slots:
    void filmTypResetButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void SetFilmTypPrePost();
    void filmTypeTypBrowserButtonClicked();

private:
    std::vector<float> m_afTable; // RECORDS records of VALUES values
    int m_iCount = 0;
};
