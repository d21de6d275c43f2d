// The film-type area's controls, its catalogue and table, and its behaviour.
#include "postprocessing/filmtypearea.h"

#include "engine/MP_calc.h"
#include "postprocessing/combovariants.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>

namespace {

// Fills the film-type combo box and a flat table of values from a catalogue file, and turns the
// user's choices into recompute requests. Each real entry carries a running number, its type,
// which selects its row in the table; separators take up a combo index but no type, so index and
// type may differ. A change of the combo box first adjusts the reset button and sliders, then
// announces the type, then asks for the run. Whether the film type is applied before or after
// post-processing is kept in the engine, and the two order buttons only mirror it.
constexpr int GRAIN_STRENGTH = 6; // the record's value "grainstrength"

QPushButton* SmallButton(const char* icon, const char* toolTip, bool checkable)
{
    auto* button = new QPushButton();
    button->setFixedSize(17, 20);
    button->setToolTip(HDRToolArea::Tip(toolTip));
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setCheckable(checkable);
    return button;
}

} // namespace

HDRFilmTypeArea::HDRFilmTypeArea(QWidget* parent) : HDRToolArea(Tr("Filmtyp"), QString(), parent)
{
    setToolTip(QString());
    layout()->setContentsMargins(11, 5, 11, 11);
    FilmTypResetButton = SmallButton("FilmTypeToDefault", "Tooltip Filmtyp ResetButton", false);
    FilmTypResetButton->setEnabled(false);
    connect(FilmTypResetButton, &QPushButton::clicked, this, &HDRFilmTypeArea::filmTypResetButtonClicked);
    FilmTypBrowserButton = new QPushButton(this);
    FilmTypBrowserButton->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser"), QIcon()));
    FilmTypBrowserButton->setToolTip(Tip("Tooltip FilmType Browser Button"));
    FilmTypBrowserButton->setFixedSize(32, 26);
    FilmTypBrowserButton->setCheckable(false);
    FilmTypBrowserButton->setFlat(false);
    connect(FilmTypBrowserButton, &QPushButton::clicked, this, &HDRFilmTypeArea::filmTypeTypBrowserButtonClicked);
    FilmTypBrowserButton->hide();
    FilmTypComboBox = new GUI::CComboBox(this);
    FilmTypComboBox->setToolTip(Tip("Tooltip Filmtyp"));
    ReadCatalogue(CataloguePath());
    FilmTypComboBox->setMaxVisibleItems(30);
    FilmTypComboBox->setFixedHeight(26);
    FilmTypComboBox->setStyleSheet(QStringLiteral("font: 10px;"));
    // Connected only after the catalogue is read; the handler uses the two sliders, which are
    // created further down.
    connect(FilmTypComboBox, &QComboBox::currentIndexChanged, this, &HDRFilmTypeArea::filmTypIndexChanged);
    auto* row = new QHBoxLayout();
    Layout()->addLayout(row);
    FilmTypPreButton = SmallButton("FilmTypPre", "Tooltip Filmtyp PreButton", true);
    FilmTypPreButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() == 0);
    connect(FilmTypPreButton, &QPushButton::clicked, this, &HDRFilmTypeArea::filmTypPreButtonClicked);
    FilmTypPostButton = SmallButton("FilmTypPost", "Tooltip Filmtyp PostButton", true);
    FilmTypPostButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() == 1);
    connect(FilmTypPostButton, &QPushButton::clicked, this, &HDRFilmTypeArea::filmTypPostButtonClicked);
    // Hidden, yet still kept as the opposite of the visible button, which thereby works as a
    // switch between the two orders.
    FilmTypPostButton->hide();
    for (QWidget* w : {static_cast<QWidget*>(FilmTypBrowserButton), static_cast<QWidget*>(FilmTypResetButton),
                       static_cast<QWidget*>(FilmTypComboBox), static_cast<QWidget*>(FilmTypPreButton),
                       static_cast<QWidget*>(FilmTypPostButton)})
        row->addWidget(w);
    FilmTypIntensitySlider = AddPercentSlider(this, Tr("Intensität"), Tr("schwach"), Tr("stark"),
                                              QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"),
                                              Tr("tooltip Filmtype Intensity Slider"), 1.0f);
    FilmTypGrainingSlider = AddPercentSlider(
        this, Tr("Körnung"), Tr("gering"), Tr("hoch"),
        QStringLiteral("stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                       "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                       "stop:1 #2f2f2f"),
        Tr("tooltip Filmtype Graining Slider"), 0.2f);
    for (HDRSlider* slider : {FilmTypIntensitySlider, FilmTypGrainingSlider}) {
        slider->hide();
        connect(slider, &HDRSlider::valueUpdated, this, [this] { emit recomputeRequested(true); });
    }
    hide();
}

QString HDRFilmTypeArea::CataloguePath()
{
    // Goes one folder up from the program: "/opt/app/bin" is cut at its last slash to "/opt/app",
    // giving "/opt/app/settings//filmtypes_noctaro.xml", where the doubled slash counts as one.
    const QString app = QCoreApplication::applicationDirPath();
    return app.left(app.lastIndexOf('/')) + "/settings/" + "/filmtypes_noctaro.xml";
}

// A missing file leaves combo and table empty quietly, a refused one (a folder, FIFO or
// oversized file) with one message; a malformed one keeps what was read before the fault.
void HDRFilmTypeArea::ReadCatalogue(const QString& path)
{
    // Clearing the box and adding the first item change the current index, which would otherwise
    // start the handler and a recompute on a repeated read.
    const QSignalBlocker block(FilmTypComboBox);
    FilmTypComboBox->clear();
    FilmTypeCatalogue::SCatalogue catalogue = FilmTypeCatalogue::Read(path);
    for (const QString& line : FilmTypeCatalogue::Diagnostics(catalogue, path))
        std::cout << line.toStdString() << std::endl;
    std::cout << "filmtypes: ";
    // Counts real entries only. For the entries A, separator, B the combo indices are 0, 1, 2,
    // while A gets type 0 and B type 1, matching table rows 0 and 1.
    int number = 0;
    for (const FilmTypeCatalogue::SEntry& entry : catalogue.entries) {
        if (entry.separator)
            FilmTypComboBox->insertSeparator(FilmTypComboBox->count());
        else
            FilmTypComboBox->addItem(entry.name, number++);
        std::cout << entry.name.toStdString() << ", ";
    }
    std::cout << std::endl;
    m_afTable = std::move(catalogue.table);
    // The bound Record checks against; it must be replaced together with the table.
    m_iCount = catalogue.types;
}

SFilmTypeValues HDRFilmTypeArea::Values() const
{
    SFilmTypeValues v;
    v.type = CurrentType();
    v.entry = FilmTypComboBox->currentIndex();
    v.intensity = FilmTypIntensitySlider->GetValueF();
    v.grain = FilmTypGrainingSlider->GetValueF();
    v.afterMode = MP_UI_GetFilmTypeAfterPPMode();
    return v;
}

// Gives 0 as well when nothing is selected, since an empty item value converts to 0.
int HDRFilmTypeArea::CurrentType() const { return FilmTypComboBox->currentData().toInt(); }

bool HDRFilmTypeArea::Record(int index, float record[VALUES]) const
{
    // Also catches an empty catalogue, where the count is 0 and no index passes. `record` is then
    // left untouched.
    if (index < 0 || index >= m_iCount)
        return false;
    // Rows lie one after another: type 2 starts at 2 * VALUES, and its grain strength is found at
    // 2 * VALUES + 6.
    std::copy_n(&m_afTable[size_t(index) * VALUES], VALUES, record);
    return true;
}

float HDRFilmTypeArea::GrainStrength(int type) const
{
    float record[VALUES] = {};
    return Record(type, record) ? record[GRAIN_STRENGTH] : 0.0f;
}

// Selects the first entry without running the combo's handler, so filmTypeChosen is not emitted
// and the intensity slider keeps its value. The caller gets the type back to act on it.
int HDRFilmTypeArea::ResetToFirst()
{
    const QSignalBlocker combo(FilmTypComboBox);
    FilmTypComboBox->setCurrentIndex(0);
    const int type = FilmTypComboBox->itemData(0).toInt();
    FilmTypResetButton->setEnabled(type != 0);
    // The centre has to be set first, as the next call moves the slider to whatever centre it has
    // then.
    FilmTypGrainingSlider->SetCenterValueF(GrainStrength(type));
    FilmTypGrainingSlider->SetToCenterValue();
    return type;
}

void HDRFilmTypeArea::ShowOrderFromEngine()
{
    const QSignalBlocker pre(FilmTypPreButton), post(FilmTypPostButton);
    const bool after = MP_UI_GetFilmTypeAfterPPMode() != 0;
    FilmTypPreButton->setChecked(!after);
    FilmTypPostButton->setChecked(after);
}

// Brings the controls in line with the chosen type and announces it, but leaves the combo's
// recompute request to the caller, so that the browser can use it with a request of its own.
void HDRFilmTypeArea::handleFilmTypIndexChanged()
{
    const int type = CurrentType();
    FilmTypResetButton->setEnabled(type != 0);
    {
        // Blocked so that going back to full intensity does not ask for a recompute through
        // valueUpdated.
        const QSignalBlocker block(FilmTypIntensitySlider);
        FilmTypIntensitySlider->SetValueF(1.0f);
    }
    FilmTypGrainingSlider->SetCenterValueF(GrainStrength(type));
    FilmTypGrainingSlider->SetToCenterValue();
    emit filmTypeChosen(type);
}

void HDRFilmTypeArea::filmTypIndexChanged()
{
    handleFilmTypIndexChanged();
    emit recomputeRequested(true);
}

// Works through the combo's change signal, which runs the full handler and the recompute; if the
// first entry is already current, nothing happens.
void HDRFilmTypeArea::filmTypResetButtonClicked() { FilmTypComboBox->setCurrentIndex(0); }

void HDRFilmTypeArea::filmTypPreButtonClicked()
{
    // Clicking the checked button unchecks it and so checks its partner: exactly one of the two is
    // checked afterwards.
    FilmTypPostButton->setChecked(!FilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRFilmTypeArea::filmTypPostButtonClicked()
{
    FilmTypPreButton->setChecked(!FilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

void HDRFilmTypeArea::SetFilmTypPrePost()
{
    // The engine's mode is set before the request, so that the run already finds the new order.
    // With type 0 the mode is stored but no run is requested.
    MP_UI_SetFilmTypeAfterPPMode(FilmTypPreButton->isChecked() ? 0 : 1);
    if (CurrentType() >= 1)
        emit recomputeRequested(true);
}

// Every look is computed once for the browser; the chosen one is taken over without
// the combo's handler, which would recompute once more.
void HDRFilmTypeArea::filmTypeTypBrowserButtonClicked()
{
    // The first callback selects a look by combo index, not by type; the second asks for its
    // computation, passing false where a normal choice passes true.
    ComboVariants::Run(
        FilmTypComboBox,
        [this](int index) {
            {
                const QSignalBlocker block(FilmTypComboBox);
                FilmTypComboBox->setCurrentIndex(index);
            }
            handleFilmTypIndexChanged();
        },
        [this] { emit recomputeRequested(false); });
}
