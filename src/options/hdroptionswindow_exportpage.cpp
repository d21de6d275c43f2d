// The options dialog's page "Export": the export format, the original folder,
// the name parts with their example and the four image editors.
#include "options/hdroptionswindow.h"
#include "options/optionspagekit.h"

#include "widgets/GUI_Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

using namespace OptionsPageKit;

// Builds a single box with three parts below one another: the format line, the line with the name
// parts, and one line per external editor. The controls are kept in members, the editors' ones in
// arrays with a common index, so checkbox, path field and button i belong together. Plain edits go
// to anythingChanged, while the editors' checkboxes and buttons have slots of their own. Signals
// are joined after the start values are set, so building the page reports no change.
void HDROptionsWindow::BuildExportPage()
{
    QWidget* page = m_pPropertiesExport = Page(this, "properties_program");
    auto* box = new QGroupBox(tr("Externe Programme"), page);
    box->setFixedWidth(798);
    page->layout()->addWidget(box);
    auto* outer = new QHBoxLayout(box);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // SetFixedSize ties the size of the box to the size hint of its layout. A wider line, or more
    // than the 100 pixels of spacing at the end, therefore makes the box itself wider.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* rows = new QVBoxLayout();
    outer->addLayout(rows);
    outer->addSpacing(100);

    QHBoxLayout* row = Row(rows);
    m_pSaveFormatLabel = FixedLabel(tr("Exportformat:"), 208, box);
    m_pSaveFormatComboBox = new GUI::CComboBox(box);
    m_pSaveFormatComboBox->setFixedWidth(155);
    for (const char* entry : {QT_TR_NOOP("TIF 8-Bit (*.tif)"), QT_TR_NOOP("Jpeg 8-Bit (*.jpg)"),
                              QT_TR_NOOP("TIFF 16-Bit (*.tiff)")})
        m_pSaveFormatComboBox->addItem(tr(entry));
    // Preselects "TIFF 16-Bit (*.tiff)", the third entry. The order of the list decides what an
    // index means, so a new entry in front would shift this choice.
    m_pSaveFormatComboBox->setCurrentIndex(2);
    m_pSaveFormatComboBox->setToolTip(ToolTip("tooltip Exportformat"));
    m_pUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"), box);
    m_pUseOriginalPathCheckBox->setToolTip(ToolTip("Tooltip im Originalpfad speichern"));
    row->addWidget(m_pSaveFormatLabel);
    row->addWidget(m_pSaveFormatComboBox);
    // The spacer takes up the spare width and pushes the checkbox to the right end of the line.
    row->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    row->addWidget(m_pUseOriginalPathCheckBox);
    rows->addSpacing(10);

    row = Row(rows);
    m_pExportPrefixLabel = FixedLabel(tr("Datei-Prefix:"), 90, box);
    m_pExportPrefixLineEdit = new GUI::QLineEditExt(box);
    m_pExportPrefixLineEdit->setToolTip(ToolTip("Prefix eingeben"));
    m_pExportSuffixLabel = FixedLabel(tr("Datei-Suffix:"), 90, box);
    m_pExportSuffixLineEdit = new GUI::QLineEditExt(box);
    m_pExportSuffixLineEdit->setToolTip(ToolTip("Suffix eingeben"));
    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_pExportPrefixLineEdit),
                            static_cast<QLineEdit*>(m_pExportSuffixLineEdit)}) {
        edit->setFixedSize(110, 24);
        // With NoContextMenu the field shows no menu of its own; a right click is passed on to the
        // parent widget.
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    }
    // Starts empty but with its full width of 210, so the line keeps its layout once a text is
    // set.
    m_pExportExampleLabel = FixedLabel(QString(), 210, box);
    row->addWidget(m_pExportPrefixLabel);
    row->addWidget(m_pExportPrefixLineEdit);
    row->addSpacing(20);
    row->addWidget(m_pExportSuffixLabel);
    row->addWidget(m_pExportSuffixLineEdit);
    row->addSpacing(20);
    row->addWidget(m_pExportExampleLabel);
    rows->addSpacing(10);

    // The names have to be filled in before the loop, which uses them as checkbox texts. There are
    // four, so eEXTERNAL_COUNT must not exceed four without a further name here.
    m_sExternalName[0] = tr("Bildbearbeiter");
    m_sExternalName[1] = tr("Bildbearbeiter CS6");
    m_sExternalName[2] = tr("Bildbearbeiter LR4");
    m_sExternalName[3] = tr("Bildbearbeiter ELE11");
    auto* editors = new QVBoxLayout();
    editors->setSpacing(0);
    rows->addLayout(editors);
    for (int i = 0; i < eEXTERNAL_COUNT; ++i) {
        auto* r = new QHBoxLayout();
        r->setSpacing(10);
        r->setContentsMargins(0, 0, 0, 0);
        editors->addLayout(r);
        m_pExternalCheckBox[i] = new QCheckBox(m_sExternalName[i], box);
        m_pExternalCheckBox[i]->setFixedWidth(204);
        m_pExternalLineEdit[i] = new GUI::QLineEditExt(box);
        m_pExternalLineEdit[i]->setFixedSize(400, 24);
        m_pExternalLineEdit[i]->setContextMenuPolicy(Qt::NoContextMenu);
        if (i == 0)
            m_pExternalLineEdit[i]->setToolTip(ToolTip("EXTERNAL_EDITOR"));
        m_pExternalButton[i] = new QPushButton(QStringLiteral("..."), box);
        m_pExternalButton[i]->setFixedSize(64, 24);
        m_pExternalButton[i]->setToolTip(ToolTip("Programm auswählen"));
        r->addWidget(m_pExternalCheckBox[i]);
        r->addWidget(m_pExternalLineEdit[i]);
        r->addWidget(m_pExternalButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
        // clicked reports only the user's action, so setChecked from code doesn't run this slot.
        // textChanged on the next line differs: it also fires when setText alters the path.
        connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
        connect(m_pExternalLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pExternalButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
    }
    connect(m_pSaveFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    // As clicked is used here, restoring the checkbox with setChecked isn't reported as a change,
    // whereas restoring the texts or the format is.
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    box->setVisible(true);
}
