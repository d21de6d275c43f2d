// The options dialog's automatics page, built but never shown: its controls
// hold the values other parts read (safety prompts, automatic undo points,
// image preparation on import, batch browser).
#include "options/hdroptionswindow.h"
#include "options/optionspagekit.h"

#include "widgets/GUI_Controls.h"

#include <QCheckBox>

using namespace OptionsPageKit;

// Fills a page of titled groups with option controls and routes every change to anythingChanged.
// Each call of Group opens a new box and points inner at that box's layout. The local helper check
// then puts its checkbox into whatever inner names at that moment, so a group has to be opened
// before its checkboxes are made. The controls stay in member pointers, through which the class
// reaches their states.
void HDROptionsWindow::BuildAutomaticsPage()
{
    QWidget* page = m_pPropertiesAutomatics = Page(nullptr, "properties_automatics");
    QVBoxLayout* inner = nullptr;
    // Capturing inner by reference lets one helper serve all groups; a copy would still hold the
    // null pointer from before the first Group call. The signal is toggled, not clicked, so a
    // setChecked that alters the state from code reaches anythingChanged as well.
    auto check = [this, &inner](QGroupBox* box, const QString& text, const char* tip) {
        auto* c = new QCheckBox(text, box);
        c->setToolTip(ToolTip(tip));
        inner->addWidget(c);
        connect(c, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        return c;
    };

    QGroupBox* first = Group(tr("Primäre Anzeige"), page, &inner);
    QHBoxLayout* row = Row(inner);
    m_pAutoFirstImageLabel = FixedLabel(tr("Erste Bildanzeige:"), 150, first);
    m_pAutoFirstImageComboBox = new GUI::CComboBox(first);
    m_pAutoFirstImageComboBox->setFixedWidth(300);
    m_pAutoFirstImageComboBox->addItem(tr("HDR-Bild"));
    m_pAutoFirstImageComboBox->addItem(tr("Tonemapping/Post-Processing"));
    m_pAutoFirstImageComboBox->setToolTip(ToolTip("Tooltip AutoFirstImage ComboBox"));
    row->addWidget(m_pAutoFirstImageLabel);
    row->addWidget(m_pAutoFirstImageComboBox);
    // Joined after the entries are in: the first addItem moves the current index of an empty combo
    // box from -1 to 0, which would otherwise already call the slot.
    connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);

    QGroupBox* safety = Group(tr("Sicherheitsabfragen"), page, &inner);
    m_pSafetyPromptsCheckBox =
        check(safety, tr("Sicherheitsabfragen immer anzeigen"), "Tooltip Sicherheitsabfragen CheckBox");
    QGroupBox* undo = Group(tr("automatische Undo-Punkte"), page, &inner);
    // Applies to the undo group alone, because inner was repointed by the Group call just above.
    inner->setSpacing(20);
    m_pAutoUndoRAWCheckBox =
        check(undo, tr("automatischen Undo-Punkt vor der RAW-Entwicklung"), "Tooltip AutoUndoRAW CheckBox");
    m_pAutoUndoHDRpaintCheckBox =
        check(undo, tr("automatischen Undo-Punkt vor dem HDR-Painter"), "Tooltip AutoUndoHDRpaint CheckBox");
    m_pAutoUndoStencilCheckBox = check(undo, tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
                                       "Tooltip AutoUndoStencil CheckBox");
    m_pAutoUndoSelectivePaintCheckBox = check(undo, tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"),
                                              "Tooltip AutoUndoSelectivePaint CheckBox");
    QGroupBox* preparation = Group(tr("Bildvorbereitung"), page, &inner);
    m_pBildvorbereitungImportCheckBox = check(preparation, tr("Bildvorbereitung bei Import anzeigen"),
                                              "Tooltip BildvorbereitungImport CheckBox");
    QGroupBox* batch = Group(tr("Bilddatenbrowser / Stapelverarbeitung"), page, &inner);
    inner->setSpacing(20);
    m_pBatchAutoLoadCheckBox =
        check(batch, tr("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"),
              "Tooltip BatchAutoLoad CheckBox");
    m_pBatchRecursiveCheckBox =
        check(batch, tr("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"),
              "Tooltip BatchRecursive CheckBox");
}
