// The film types "Filmtyp": a catalogue of named looks read from the settings
// folder into a table of 512 records of 25 values, a combo box choosing one, the
// before/after switch, intensity and grain. The area stays hidden; the pipeline
// reads the chosen number, the two sliders and the table on every run. The
// area's variant browser is in hdrpostprocessingdockwidget_browsers.cpp.
#include "postprocessing/hdrpostprocessingdockwidget.h"

#include "engine/MP_calc.h"
#include "pipeline/filmtypecatalogue.h"
#include "pipeline/postprocessing.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>
#include <iostream>

namespace {

// Position of the grain strength within a record, counted from 0; FilmTypeGrainStrength reads it
// there.
constexpr int GRAIN_STRENGTH = 6;
// The dock takes over the catalogue's table as it is, so a size changed on one side alone must
// stop the build.
static_assert(HDRPostProcessingDockWidget::FILMTYPE_RECORDS == FilmTypeCatalogue::RECORDS);

// The button is created without a parent. It gets one, and with it an owner, when it is added to a
// row that belongs to the group's layout.
QPushButton* SmallButton(const QString& icon, const QString& toolTip, bool checkable)
{
    auto* button = new QPushButton();
    button->setFixedSize(17, 20);
    button->setToolTip(OperatorCatalogue::ToolTip(toolTip));
    button->setIcon(QIcon::fromTheme(icon, QIcon()));
    button->setCheckable(checkable);
    return button;
}

} // namespace

// Goes one folder up from the program: "/opt/app/bin" is cut at its last slash to "/opt/app", and
// the settings folder is looked for there. The doubled slash before the file name counts as a
// single separator.
QString HDRPostProcessingDockWidget::FilmTypeCataloguePath()
{
    const QString app = QCoreApplication::applicationDirPath();
    return app.left(app.lastIndexOf('/')) + "/settings/" + "/filmtypes_noctaro.xml";
}

void HDRPostProcessingDockWidget::InitializeFilmtypes()
{
    QGroupBox* group = NewToolAreaGroup(tr("Filmtyp"), QString());
    group->setToolTip(QString());
    group->layout()->setContentsMargins(11, 5, 11, 11);
    FilmTypResetButton = SmallButton(QStringLiteral("FilmTypeToDefault"), tr("Tooltip Filmtyp ResetButton"), false);
    // The area starts with number 0, where there is nothing to reset; handleFilmTypIndexChanged
    // enables the button for other numbers.
    FilmTypResetButton->setEnabled(false);
    connect(FilmTypResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypResetButtonClicked);
    FilmTypBrowserButton = new QPushButton(this);
    FilmTypBrowserButton->setIcon(QIcon::fromTheme(QStringLiteral("HDRBrowser"), QIcon()));
    FilmTypBrowserButton->setToolTip(OperatorCatalogue::ToolTip(tr("Tooltip FilmType Browser Button")));
    FilmTypBrowserButton->setFixedSize(32, 26);
    FilmTypBrowserButton->setCheckable(false);
    FilmTypBrowserButton->setFlat(false);
    connect(FilmTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::filmTypeTypBrowserButtonClicked);
    FilmTypBrowserButton->hide();
    FilmTypComboBox = new GUI::CComboBox(this);
    FilmTypComboBox->setToolTip(OperatorCatalogue::ToolTip(tr("Tooltip Filmtyp")));
    // Needs the combo box to exist and runs before its signal is connected, so building the area
    // triggers no film type change.
    ReadFilmTypeCatalogue(FilmTypeCataloguePath());
    FilmTypComboBox->setMaxVisibleItems(30);
    FilmTypComboBox->setFixedHeight(26);
    FilmTypComboBox->setStyleSheet(QStringLiteral("font: 10px;"));
    // Unlike a button's clicked, this signal also fires when code changes the index;
    // filmTypResetButtonClicked depends on that.
    connect(FilmTypComboBox, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::filmTypIndexChanged);
    auto* row = new QHBoxLayout();
    // The cast is unchecked and relies on NewToolAreaGroup installing a QVBoxLayout.
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
    FilmTypPreButton = SmallButton(QStringLiteral("FilmTypPre"), tr("Tooltip Filmtyp PreButton"), true);
    // Mode 0 checks this button and mode 1 the other, so they start as opposites; the click
    // handlers keep them that way.
    FilmTypPreButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() == 0);
    connect(FilmTypPreButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPreButtonClicked);
    FilmTypPostButton = SmallButton(QStringLiteral("FilmTypPost"), tr("Tooltip Filmtyp PostButton"), true);
    FilmTypPostButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() == 1);
    connect(FilmTypPostButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filmTypPostButtonClicked);
    FilmTypPostButton->hide();
    // The casts give the list one element type, since the combo box and the buttons are different
    // classes. Adding them to the row also gives the parentless small buttons their owner.
    for (QWidget* w : {static_cast<QWidget*>(FilmTypBrowserButton), static_cast<QWidget*>(FilmTypResetButton),
                       static_cast<QWidget*>(FilmTypComboBox),
                       static_cast<QWidget*>(FilmTypPreButton), static_cast<QWidget*>(FilmTypPostButton)})
        row->addWidget(w);
    FilmTypIntensitySlider = AddPercentSlider(group, tr("Intensität"), tr("schwach"), tr("stark"),
                                              QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"),
                                              tr("tooltip Filmtype Intensity Slider"), 1.0f);
    FilmTypIntensitySlider->hide();
    // Connected after the slider has received its starting value, so that value causes no refresh.
    connect(FilmTypIntensitySlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::RefreshWithPreviews);
    FilmTypGrainingSlider = AddPercentSlider(
        group, tr("Körnung"), tr("gering"), tr("hoch"),
        QStringLiteral("stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                       "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                       "stop:1 #2f2f2f"),
        tr("tooltip Filmtype Graining Slider"), 0.2f);
    FilmTypGrainingSlider->hide();
    connect(FilmTypGrainingSlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::RefreshWithPreviews);
    // Hidden controls keep their values and can still be read through the getters below.
    group->hide();
}

// Fills the combo box and the table from the catalogue; the combo's signals stay blocked, so
// filling runs no handler. A missing file leaves both empty quietly, a refused one (a folder,
// FIFO or oversized file) with one message; a malformed one keeps what was read before the fault.
void HDRPostProcessingDockWidget::ReadFilmTypeCatalogue(const QString& path)
{
    const QSignalBlocker block(FilmTypComboBox);
    FilmTypComboBox->clear();
    FilmTypeCatalogue::SCatalogue catalogue = FilmTypeCatalogue::Read(path);
    for (const QString& line : FilmTypeCatalogue::Diagnostics(catalogue, path))
        std::cout << line.toStdString() << std::endl;
    std::cout << "filmtypes: ";
    // Counts the types without the separators, because the number is the index into the table and
    // not the row in the list. With A, a separator and B, the rows are 0, 1 and 2, but B carries
    // number 1.
    int number = 0;
    for (const FilmTypeCatalogue::SEntry& entry : catalogue.entries) {
        if (entry.separator)
            FilmTypComboBox->insertSeparator(FilmTypComboBox->count());
        else
            FilmTypComboBox->addItem(entry.name, number++);
        std::cout << entry.name.toStdString() << ", ";
    }
    std::cout << std::endl;
    // The table is moved, not copied, so catalogue.table must not be read afterwards. Table and
    // count belong together: FilmTypeRecord checks against the count before it indexes the table.
    m_afFilmTypeTable = std::move(catalogue.table);
    m_iFilmTypeCount = catalogue.types;
}

int HDRPostProcessingDockWidget::CurrentFilmType() const
{
    // An empty combo box returns an invalid variant, which converts to 0, so a missing catalogue
    // gives the same number as the first type.
    return FilmTypComboBox ? FilmTypComboBox->currentData().toInt() : 0;
}

float HDRPostProcessingDockWidget::FilmTypeIntensity() const
{
    return FilmTypIntensitySlider ? FilmTypIntensitySlider->GetValueF() : 0.0f;
}

float HDRPostProcessingDockWidget::FilmTypeGrain() const
{
    return FilmTypGrainingSlider ? FilmTypGrainingSlider->GetValueF() : 0.0f;
}

bool HDRPostProcessingDockWidget::FilmTypeRecord(int index, float record[Services::FILMTYPE_VALUES]) const
{
    // The limit is the number of types read, not the size of the table, so unused records are
    // refused too. On false the caller's array is left untouched.
    if (index < 0 || index >= m_iFilmTypeCount)
        return false;
    // Records lie one after the other: with 25 values each, index 2 covers elements 50 to 74. The
    // caller must provide room for a complete record.
    std::copy_n(&m_afFilmTypeTable[size_t(index) * Services::FILMTYPE_VALUES], Services::FILMTYPE_VALUES, record);
    return true;
}

float HDRPostProcessingDockWidget::FilmTypeGrainStrength(int filmType) const
{
    float record[Services::FILMTYPE_VALUES] = {};
    // A number without a record gives strength 0, for example 0 while the catalogue is empty.
    return FilmTypeRecord(filmType, record) ? record[GRAIN_STRENGTH] : 0.0f;
}

// Carries a new choice into the controls, the preset library and the current preset without asking
// for a refresh itself; filmTypIndexChanged adds that.
void HDRPostProcessingDockWidget::handleFilmTypIndexChanged()
{
    const int type = CurrentFilmType();
    FilmTypResetButton->setEnabled(type != 0);
    {
        // A new type starts at full intensity. With the signals blocked, this does not start a
        // refresh before the remaining values are set.
        const QSignalBlocker block(FilmTypIntensitySlider);
        FilmTypIntensitySlider->SetValueF(1.0f);
    }
    // The record's grain strength becomes both the slider's centre and its value, so a record with
    // 0.3 puts the slider at 0.3 and makes that its neutral position.
    FilmTypGrainingSlider->SetCenterValueF(FilmTypeGrainStrength(type));
    FilmTypGrainingSlider->SetToCenterValue();
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->SetAllFilmTypes(type);
    // No preset is bound before the first choice: nothing to write into.
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->SetFilmTyp(type);
}

void HDRPostProcessingDockWidget::filmTypIndexChanged()
{
    handleFilmTypIndexChanged();
    // Comes last so that the refresh sees the new number, sliders and preset.
    RefreshWithPreviews();
}

// The change of index runs filmTypIndexChanged, which does the rest. If the index is 0 already, Qt
// sends no signal and nothing happens.
void HDRPostProcessingDockWidget::filmTypResetButtonClicked() { FilmTypComboBox->setCurrentIndex(0); }

void HDRPostProcessingDockWidget::filmTypPreButtonClicked()
{
    // The buttons are in no exclusive group, so the other one is set to the opposite here;
    // clicking the active button thus switches to the other mode.
    FilmTypPostButton->setChecked(!FilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::filmTypPostButtonClicked()
{
    FilmTypPreButton->setChecked(!FilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

void HDRPostProcessingDockWidget::SetFilmTypPrePost()
{
    // The mode is stored even for number 0, so it is in place when a type is chosen later.
    MP_UI_SetFilmTypeAfterPPMode(FilmTypPreButton->isChecked() ? 0 : 1);
    // Number 0 needs no new picture when the order changes; from 1 upwards the image and the
    // previews are refreshed.
    if (CurrentFilmType() >= 1)
        RefreshWithPreviews();
}
