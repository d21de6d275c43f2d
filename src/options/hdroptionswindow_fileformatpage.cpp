// The options dialog's page "Speicherformate": JPEG quality and kinds, TIFF and
// PNG compression, PNG interlacing.
#include "options/hdroptionswindow.h"
#include "options/optionspagekit.h"

#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QSpacerItem>

using namespace OptionsPageKit;

// Builds one group per file format and joins all controls to anythingChanged at the end, once they
// exist and the lists are filled. Group repoints inner at the new box, and the helper for the
// compression lines works on that current layout, so each group must be opened before its line is
// made. The helper hands the line back, which lets the PNG group append its checkbox to it.
void HDROptionsWindow::BuildFileformatPage()
{
    QWidget* page = m_pPropertiesFileformat = Page(this, "properties_fileformat");
    QVBoxLayout* inner = nullptr;
    // Each spacer is at least 10 pixels wide and can grow. Between and after the controls they
    // share the spare width, which spreads the line over the group.
    auto spacer = [](QHBoxLayout* row) {
        row->addSpacerItem(new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    };

    QGroupBox* jpeg = Group(tr("Jpeg"), page, &inner);
    QHBoxLayout* row = Row(inner);
    m_pFFjpgQualitySlider = Slider(jpeg, tr("Qualität"), tr("kleine Datei"), tr("hoch"), "%", 10, 100, 1,
                                   "stop:0 #bf3f3f, stop:1 #3fbf3f", 95, 250);
    m_pFFjpgQualitySlider->setToolTip(ToolTip("Tooltip jpg qualität"));
    m_pFFjpgOptimizeCheckBox = new QCheckBox(tr("Optimiertes Jpeg"), jpeg);
    m_pFFjpgOptimizeCheckBox->setToolTip(ToolTip("Tooltip Jpeg optimize"));
    m_pFFjpgProgressiveCheckBox = new QCheckBox(tr("Progressive Jpeg speichern"), jpeg);
    m_pFFjpgProgressiveCheckBox->setToolTip(ToolTip("Tooltip Jpeg progressive"));
    row->addWidget(m_pFFjpgQualitySlider);
    spacer(row);
    row->addWidget(m_pFFjpgOptimizeCheckBox);
    spacer(row);
    row->addWidget(m_pFFjpgProgressiveCheckBox);
    spacer(row);

    // Label and combo box are returned through pointers to the member pointers, so one helper can
    // fill the members of both formats. inner is captured by reference because it changes with
    // each group.
    auto compression = [this, &inner](QGroupBox* box, QLabel** label, GUI::CComboBox** combo,
                                      std::initializer_list<const char*> entries, const char* tip) {
        QHBoxLayout* r = Row(inner);
        *label = FixedLabel(tr("Kompression"), 120, box);
        *combo = new GUI::CComboBox(box);
        (*combo)->setFixedWidth(200);
        // The entries were marked with QT_TR_NOOP where the helper is called and are translated
        // only here. The first one becomes current, so both lists start at "nicht komprimiert",
        // index 0.
        for (const char* e : entries)
            (*combo)->addItem(tr(e));
        (*combo)->setToolTip(ToolTip(tip));
        r->addWidget(*label);
        r->addWidget(*combo);
        return r;
    };
    QGroupBox* tiff = Group(tr("Tiff"), page, &inner);
    // The returned line isn't needed, as nothing follows the combo box here.
    compression(tiff, &m_pFFtifCompressionLabel, &m_pFFtifCompressionComboBox,
                {QT_TR_NOOP("nicht komprimiert"), QT_TR_NOOP("Packbits"), QT_TR_NOOP("Deflate"), QT_TR_NOOP("LZW")},
                "Tooltip Fileformat Tif Compression Type");
    QGroupBox* png = Group(tr("Png"), page, &inner);
    // row leaves the JPEG line and now names the PNG line, where the interlace checkbox is added
    // below.
    row = compression(png, &m_pFFpngCompressionLabel, &m_pFFpngCompressionComboBox,
                      {QT_TR_NOOP("nicht komprimiert"), QT_TR_NOOP("png compress schnell"),
                       QT_TR_NOOP("png compress normal"), QT_TR_NOOP("png compress maximal")},
                      "Tooltip Fileformat Png Compression Type");
    m_pFFpngInterlaceCheckBox = new QCheckBox(tr("Interlaced"), png);
    m_pFFpngInterlaceCheckBox->setToolTip(ToolTip("Tooltip png interlace"));
    spacer(row);
    row->addWidget(m_pFFpngInterlaceCheckBox);
    spacer(row);

    connect(m_pFFjpgQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
    // toggled also fires when setChecked alters a state from code, so loading a differing value
    // counts as a change too.
    for (QCheckBox* b : {m_pFFjpgOptimizeCheckBox, m_pFFjpgProgressiveCheckBox, m_pFFpngInterlaceCheckBox})
        connect(b, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    for (GUI::CComboBox* c : {m_pFFtifCompressionComboBox, m_pFFpngCompressionComboBox})
        connect(c, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
}
