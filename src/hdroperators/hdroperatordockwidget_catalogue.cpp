// The HDR operator catalogue, the operator list, the parameter pages and the
// slider table behind them, selection, resets and the read-outs.
//
// The catalogue is read with QXmlStreamReader like the post-processing one, so a
// missing attribute is empty text (the DTD's defaults do not apply). A syntax
// error prints one line and leaves the list empty.
#include "hdroperators/hdroperatordockwidget.h"

#include "hdroperators/operatorlist.h"
#include "pipeline/operatorcatalogue.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrslider.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>

namespace {
// Turns the operator catalogue into a list, one page of sliders per operator and a table of those
// sliders, and answers reads, selections and resets from them. List row, page index and first
// index of m_Sliders stand for the same operator, because they are filled from ListedOperators()
// in the same order. FillOperatorList() has to run before BuildParameterPages(), since it sizes
// the table. A selection, a slider change or a double click runs the preset check and the
// smoothing update before operatorUpdated(), so a listener reads settled values.
const char* const kContext = "HDROperators.xml";

QString Translated(const CatalogueElement& e, const char* key)
{
    const QString value = e.Text(QLatin1String(key));
    if (value.isEmpty())
        return value;
    // The attribute's own text is the lookup key, so rewording it in the catalogue loses its
    // translation until the translation source is changed as well.
    const QByteArray source = value.toUtf8();
    return QCoreApplication::translate(kContext, source.constData());
}

bool IsListed(const CatalogueElement& op)
{
    // Only the exact text "1" counts as visible, and version 200 still passes while 201 does not.
    return op.Text(QStringLiteral("visible")) == QLatin1String("1") && op.Integer(QStringLiteral("version")) <= 200;
}

QVector<const CatalogueElement*> ListedOperators(const CatalogueDocument& doc)
{
    // The pointers lead into doc and hold only as long as it lives unchanged.
    QVector<const CatalogueElement*> listed;
    for (const CatalogueElement* op : doc.Operators())
        if (IsListed(*op))
            listed.append(op);
    return listed;
}

QVector<const CatalogueElement*> Parameters(const CatalogueElement& op)
{
    // Hidden parameters are kept too, because the position in this vector is the slot in the
    // parameter block: with the second of three hidden, the third still has slot 2.
    QVector<const CatalogueElement*> params;
    for (const CatalogueElement& child : op.children)
        if (child.name == QLatin1String("parameter"))
            params.append(&child);
    return params;
}
} // namespace

CatalogueDocument HDROperatorDockWidget::ReadCatalogue(const QByteArray& text)
{
    QByteArray data = text;
    if (data.isEmpty()) {
        OperatorCatalogue::ShippedCataloguePath();  // registers the operator resources
        QFile file(QStringLiteral(":/operators/HDROperators.xml"));
        if (!file.open(QIODevice::ReadOnly))
            return CatalogueDocument();
        data = file.readAll();
    }
    CatalogueDocument doc = CatalogueDocument::Parse(data);
    if (!doc.ok) {
        std::cout << "ERROR in HDROperators.xml: " << doc.errorMessage.toStdString() << " at line " << doc.errorLine
                  << " column " << doc.errorColumn << std::endl;
        return CatalogueDocument();
    }
    return doc;
}

void HDROperatorDockWidget::FillOperatorList(const CatalogueDocument& doc)
{
    for (const CatalogueElement* op : ListedOperators(doc)) {
        ++m_uOperatorCount;
        auto* item = new QListWidgetItem(Translated(*op, "name"), m_pOperatorList);
        // The kernel name is stored apart from the shown text, which may be translated;
        // GetKernelName() reads it from here.
        item->setData(Qt::UserRole, op->Text(QStringLiteral("kernel")));
        if (m_uOperatorCount == 1)
            m_pOperatorList->setCurrentItem(item);
    }
    // An empty list has a row hint of -1, so the row height falls back to 8. One spare row is
    // added: 12 operators of 17 pixels make 17 * 13 = 221.
    const int rowHeight = std::max(8, m_pOperatorList->sizeHintForRow(0));
    m_pOperatorList->setFixedHeight(rowHeight * int(m_uOperatorCount + 1));
    // Each slot starts null and stays null where no slider is built, which is what the reads and
    // resets test for.
    m_Sliders.fill(std::array<HDRSlider*, SLOTS>{}, int(m_uOperatorCount));
}

void HDROperatorDockWidget::BuildParameterPages(const CatalogueDocument& doc)
{
    const QVector<const CatalogueElement*> listed = ListedOperators(doc);
    for (int row = 0; row < listed.size(); ++row) {
        auto* page = new QWidget(this);
        // An operator without parameters gets a page as well, or the pages after it would no
        // longer match their list rows.
        m_pParameterStack->addWidget(page);
        auto* layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const QVector<const CatalogueElement*> params = Parameters(*listed[row]);
        const int n = int(params.size());
        // The block has SLOTS slots: parameter elements beyond them are ignored.
        const int used = std::min(n, int(SLOTS));
        // The outer loop runs through the order values and the inner one through the slots, so
        // sliders are shown by order but stored by position: if A with order 1 precedes B with
        // order 0, B is laid out first while A keeps slot 0. An order outside 0 to n - 1 matches
        // no pass and leaves its slot null; equal orders follow the document. The outer bound is n
        // because a kept parameter may carry an order beyond the slot count.
        for (int k = 0; k < n; ++k) {
            for (int j = 0; j < used; ++j) {
                const CatalogueElement& p = *params[j];
                if (p.Text(QStringLiteral("visible")) != QLatin1String("1") || p.Integer(QStringLiteral("order")) != k)
                    continue;
                if (p.Text(QStringLiteral("type")) != QLatin1String("slider"))
                    continue;
                auto* s = new HDRSlider(page, Translated(p, "name"), Translated(p, "low"), Translated(p, "high"),
                                        p.Text(QStringLiteral("unit")), p.Integer(QStringLiteral("min")),
                                        p.Integer(QStringLiteral("max")), 5, p.Unsigned(QStringLiteral("grating")),
                                        false, Translated(p, "style"), false);
                m_Sliders[row][j] = s;
                layout->addWidget(s);
                s->setToolTip(OperatorCatalogue::ToolTip(Translated(p, "tooltip")));
                const float value = p.Real(QStringLiteral("default"));
                // Value and centre are set before the connection, so building reports no change.
                // The centre is the default, which makes SetToCenterValue() a reset to it.
                s->SetValueF(value);
                s->SetCenterValueF(value);
                connect(s, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
            }
        }
    }
}

HDRSlider* HDROperatorDockWidget::Slider(int row, int slot) const
{
    if (row < 0 || row >= m_Sliders.size() || slot < 0 || slot >= SLOTS)
        return nullptr;
    return m_Sliders[row][slot];
}

QString HDROperatorDockWidget::GetKernelName() const
{
    const QListWidgetItem* item = m_pOperatorList ? m_pOperatorList->currentItem() : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::GetParameterValues(float* block) const
{
    // The caller's block must hold SLOTS * SLOT_FLOATS floats. Only the first float of a slot
    // receives a value: if SLOT_FLOATS were 4, slot 2 would land in block[8]. Slots without a
    // slider stay 0, as does the whole block without a selected row.
    std::fill(block, block + SLOTS * SLOT_FLOATS, 0.0f);
    const int row = m_pOperatorList ? m_pOperatorList->currentRow() : -1;
    for (int i = 0; i < SLOTS; ++i)
        if (const HDRSlider* s = Slider(row, i))
            block[i * SLOT_FLOATS] = s->GetValueF();
}

QString HDROperatorDockWidget::GetOperatorName(int row) const
{
    const QListWidgetItem* item = m_pOperatorList ? m_pOperatorList->item(row) : nullptr;
    return item ? item->text() : QString();
}

QString HDROperatorDockWidget::GetHDRAlgorithmText(int row) const { return GetOperatorName(row); }

int HDROperatorDockWidget::GetCurrentHDRAlgorithmIndex() const
{
    return m_pOperatorList ? m_pOperatorList->currentRow() : 0;
}

int HDROperatorDockWidget::GetHDRAlgorithmAmount() const { return m_pOperatorList ? m_pOperatorList->count() : 0; }

void HDROperatorDockWidget::SetOperatorByIndex(int row)
{
    // With the list's signals held back, operatorSelected() cannot be triggered by it, so the
    // page, the smoothing steps and the title are set here; the preset check is left out. A row
    // out of range leaves no current item, and the title stays.
    const bool wasBlocked = m_pOperatorList->blockSignals(true);
    m_pOperatorList->setCurrentRow(row);
    m_pOperatorList->blockSignals(wasBlocked);
    m_pParameterStack->setCurrentIndex(row);
    updateSmoothingComboBox();
    if (const QListWidgetItem* item = m_pOperatorList->currentItem())
        m_pOperatorGroupBox->setTitle(item->text());
}

void HDROperatorDockWidget::ResetValues(unsigned row)
{
    // A row of -1, converted by itemDoubleClicked(), arrives as a huge unsigned number and is
    // rejected before the cast back to int.
    if (row >= m_uOperatorCount || int(row) >= m_Sliders.size())
        return;
    for (HDRSlider* s : m_Sliders[int(row)]) {
        if (!s)
            continue;
        // Blocked so that several sliders do not each run parameterSliderValueChanged(); reporting
        // the reset is left to the caller.
        const bool wasBlocked = s->blockSignals(true);
        s->SetToCenterValue();
        s->blockSignals(wasBlocked);
    }
}

void HDROperatorDockWidget::ResetAllValues()
{
    for (unsigned row = 0; row < m_uOperatorCount; ++row)
        ResetValues(row);
    // The second operator is the default when there are at least two, otherwise row 0. The sliders
    // are reset first, so whatever the row change triggers already finds the defaults.
    m_pOperatorList->setCurrentRow(m_uOperatorCount >= 2 ? 1 : 0);
    m_pSigmoidSlider->SetToCenterValue();
    UpdateHDRSigmoidLabel();
}

void HDROperatorDockWidget::CheckPreset()
{
    if (IsChangedToPreset())
        m_pPresetComboBox->SetCurrentIndex(0, true);
}

void HDROperatorDockWidget::operatorSelected(int)
{
    // A row out of range (a project's) leaves the list without a current row.
    const QListWidgetItem* item = m_pOperatorList->currentItem();
    if (!item || m_pOperatorList->currentRow() < 0)
        return;
    CheckPreset();
    updateSmoothingComboBox();
    m_pOperatorGroupBox->setTitle(item->text());
    emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    ResetValues(unsigned(m_pOperatorList->row(item)));
    CheckPreset();
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    CheckPreset();
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (!item)
        return;
    // The tooltip belongs to the whole list and is replaced as another row is entered. A kernel
    // named "abc" looks up the text "tooltip abc".
    const QByteArray key = ("tooltip " + item->data(Qt::UserRole).toString()).toUtf8();
    m_pOperatorList->setToolTip(OperatorCatalogue::ToolTip(QCoreApplication::translate(kContext, key.constData())));
}
