// The HDR operator catalogue, the operator list, the parameter pages and the
// slider table behind them, selection, resets, read-outs and their keys.
//
// The catalogue is read with QXmlStreamReader like the post-processing one, so a
// missing attribute is empty text (the DTD's defaults do not apply).
#include "hdroperators/operatorarea.h"

#include "hdroperators/operatorkeys.h"
#include "hdroperators/operatorlist.h"
#include "pipeline/operatorcatalogue.h"
#include "widgets/hdrslider.h"
#include "widgets/kithost.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>

namespace {
const char* const kContext = "HDROperators.xml";

// Uses the attribute's own text as the key for the translation lookup. Missing or empty text is
// returned as it is, without a lookup.
QString Translated(const CatalogueElement& e, const char* key)
{
    const QString value = e.Text(QLatin1String(key));
    if (value.isEmpty())
        return value;
    const QByteArray source = value.toUtf8();
    return QCoreApplication::translate(kContext, source.constData());
}

bool IsListed(const CatalogueElement& op)
{
    return op.Text(QStringLiteral("visible")) == QLatin1String("1") && op.Integer(QStringLiteral("version")) <= 200;
}

// The list and the parameter pages are both built from this filter, so a row number means the same
// operator in each. The pointers refer to catalogue elements, so the document must stay alive
// while they are used.
QVector<const CatalogueElement*> ListedOperators(const CatalogueDocument& doc)
{
    QVector<const CatalogueElement*> listed;
    for (const CatalogueElement* op : doc.Operators())
        if (IsListed(*op))
            listed.append(op);
    return listed;
}

// Keeps document order, which determines the slot of each parameter. The pointers point into
// op.children and end with it.
QVector<const CatalogueElement*> Parameters(const CatalogueElement& op)
{
    QVector<const CatalogueElement*> params;
    for (const CatalogueElement& child : op.children)
        if (child.name == QLatin1String("parameter"))
            params.append(&child);
    return params;
}

// The numbers are padded to four digits: row 1, slot 4 gives
// "OperatorDock/Operator0001/Parameter0004".
QString ParameterKey(int row, int slot)
{
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, slot);
}
} // namespace

// The order of steps matters. The list is filled before its signals are connected, so choosing the
// first operator reports nothing, and filling also sizes the slider table that BuildParameterPages
// writes to. The document is needed only during construction.
HDROperatorArea::HDROperatorArea(const CatalogueDocument& doc, int listWidth, QWidget* parent)
    : HDROperatorGroup(QString(), nullptr, parent)
{
    // The panel places the list in its own layout, which makes it the content widget's child.
    m_pOperatorList = new _QListWidgetWithContextMenu(this);
    m_pOperatorList->setFixedWidth(listWidth);
    FillOperatorList(doc);
    Layout()->setContentsMargins(0, 0, 0, 0);
    m_pParameterStack = new QStackedWidget(this);
    Layout()->addWidget(m_pParameterStack);
    // Connected before operatorSelected: Qt calls slots in connection order, so the right page is
    // already showing when operatorChanged goes out.
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterStack, &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorArea::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &HDROperatorArea::itemDoubleClicked);
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorArea::itemDoubleClicked);
    // Without mouse tracking, itemEntered would come only while a mouse button is held.
    m_pOperatorList->setMouseTracking(true);
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorArea::listItemEntered);
    BuildParameterPages(doc);
    SetOperatorStackedWidgetStylesheet();
}

// Parses the given text, or the built-in catalogue when the text is empty. An unreadable resource
// or a parse error gives an empty document, never a partly read one, and the panel is then built
// without operators.
CatalogueDocument HDROperatorArea::ReadCatalogue(const QByteArray& text)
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

void HDROperatorArea::FillOperatorList(const CatalogueDocument& doc)
{
    for (const CatalogueElement* op : ListedOperators(doc)) {
        ++m_uOperatorCount;
        auto* item = new QListWidgetItem(Translated(*op, "name"), m_pOperatorList);
        // The kernel name travels with the list item. GetKernelName and the tooltip lookup read it
        // back from there, independent of the translated name shown.
        item->setData(Qt::UserRole, op->Text(QStringLiteral("kernel")));
        if (m_uOperatorCount == 1)
            m_pOperatorList->setCurrentItem(item);
    }
    // An empty list has a size hint of -1, so the minimum of 8 keeps the height positive. One
    // spare row is added: 12 operators at 17 pixels give 13 * 17 = 221.
    const int rowHeight = std::max(8, m_pOperatorList->sizeHintForRow(0));
    m_pOperatorList->setFixedHeight(rowHeight * int(m_uOperatorCount + 1));
    // Sets each slot to null. Slots that get no slider stay null, so each user of the table has to
    // test for it.
    m_Sliders.fill(std::array<HDRSlider*, SLOTS>{}, int(m_uOperatorCount));
}

// Creates one page per listed operator, in list order, because the list's row is used directly as
// the page index.
void HDROperatorArea::BuildParameterPages(const CatalogueDocument& doc)
{
    const QVector<const CatalogueElement*> listed = ListedOperators(doc);
    for (int row = 0; row < listed.size(); ++row) {
        auto* page = new QWidget(this);
        m_pParameterStack->addWidget(page);
        auto* layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const QVector<const CatalogueElement*> params = Parameters(*listed[row]);
        const int n = int(params.size());
        // The block has SLOTS slots: parameter elements beyond them are ignored.
        const int used = std::min(n, int(SLOTS));
        // The outer loop runs over the display position, the inner one over the parameters. Orders
        // 2, 0, 1 therefore add the parameters j = 1, 2, 0 to the layout. Equal orders keep
        // document order, and an order outside 0 to n - 1 produces no slider.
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
                // The slot is the position in the catalogue, not on the page. Moving a slider
                // through its order value thus leaves parameter block and saved keys unchanged,
                // while inserting a parameter element before others shifts both.
                m_Sliders[row][j] = s;
                layout->addWidget(s);
                s->setToolTip(OperatorCatalogue::ToolTip(Translated(p, "tooltip")));
                const float value = p.Real(QStringLiteral("default"));
                s->SetValueF(value);
                // The catalogue default also becomes the centre value, which is what ResetValues
                // returns to.
                s->SetCenterValueF(value);
                // Connected after the default is set, so building the pages sends no
                // operatorChanged.
                connect(s, &HDRSlider::valueUpdated, this, &HDROperatorArea::parameterSliderValueChanged);
            }
        }
    }
}

// Checked access to the table. A null result covers a bad row or slot as well as a slot without a
// slider, so callers can pass currentRow() even when it is -1.
HDRSlider* HDROperatorArea::Slider(int row, int slot) const
{
    if (row < 0 || row >= m_Sliders.size() || slot < 0 || slot >= SLOTS)
        return nullptr;
    return m_Sliders[row][slot];
}

QString HDROperatorArea::GetKernelName() const
{
    const QListWidgetItem* item = m_pOperatorList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// Fills the caller's block, which must hold SLOTS * SLOT_FLOATS floats. Each slot's value goes
// into its first float and the rest stays 0. With no operator selected the whole block is 0.
void HDROperatorArea::GetParameterValues(float* block) const
{
    std::fill(block, block + SLOTS * SLOT_FLOATS, 0.0f);
    const int row = m_pOperatorList->currentRow();
    for (int i = 0; i < SLOTS; ++i)
        if (const HDRSlider* s = Slider(row, i))
            block[i * SLOT_FLOATS] = s->GetValueF();
}

QString HDROperatorArea::GetOperatorName(int row) const
{
    const QListWidgetItem* item = m_pOperatorList->item(row);
    return item ? item->text() : QString();
}

int HDROperatorArea::GetCurrentHDRAlgorithmIndex() const { return m_pOperatorList->currentRow(); }

int HDROperatorArea::GetHDRAlgorithmAmount() const { return m_pOperatorList->count(); }

// Selects an operator without sending operatorChanged. Blocking the list also cuts its connection
// to the page stack, so page and title have to be set by hand.
void HDROperatorArea::SelectSilently(int row)
{
    const bool wasBlocked = m_pOperatorList->blockSignals(true);
    m_pOperatorList->setCurrentRow(row);
    m_pOperatorList->blockSignals(wasBlocked);
    m_pParameterStack->setCurrentIndex(row);
    if (const QListWidgetItem* item = m_pOperatorList->currentItem())
        setTitle(item->text());
}

// Resets one operator without any signal; the caller reports the change. The unsigned row also
// turns a -1 from the list into a huge number, which the range check rejects.
void HDROperatorArea::ResetValues(unsigned row)
{
    if (row >= m_uOperatorCount || int(row) >= m_Sliders.size())
        return;
    for (HDRSlider* s : m_Sliders[int(row)]) {
        if (!s)
            continue;
        const bool wasBlocked = s->blockSignals(true);
        s->SetToCenterValue();
        s->blockSignals(wasBlocked);
    }
}

// Resets the values silently, then selects the second operator, or the first if there are fewer
// than two. Only an actual change of row leads to operatorChanged.
void HDROperatorArea::ResetAllValues()
{
    for (unsigned row = 0; row < m_uOperatorCount; ++row)
        ResetValues(row);
    m_pOperatorList->setCurrentRow(m_uOperatorCount >= 2 ? 1 : 0);
}

void HDROperatorArea::SetOperatorStackedWidgetStylesheet()
{
    // The STYLE_ codes are placeholders and not valid style sheet values, so they must be replaced
    // before the sheet is set. Set on the stack, the sheet also applies to the pages inside it.
    m_pParameterStack->setStyleSheet(Kit::ReplaceStyleSheetCodes(
        "QWidget { background-color: transparent; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); color: #STYLE_TEXTCOLOR+1; font: 11px; "
        "font-family: \"Arial\"; border-style: outset; border: 1px solid; border-color: #STYLE_MAINCOLOR+1; "
        "border-radius: STYLE_BORDERRADIUS; }"));
}

// Reads the list instead of the argument, so title and reported operator come from the same
// current item.
void HDROperatorArea::operatorSelected(int)
{
    // A row out of range (a project's) leaves the list without a current row.
    const QListWidgetItem* item = m_pOperatorList->currentItem();
    if (!item || m_pOperatorList->currentRow() < 0)
        return;
    setTitle(item->text());
    emit operatorChanged();
}

// Serves both the double click and the context menu's reset. The reset itself is silent, so one
// operatorChanged follows for the whole operator instead of one per slider.
void HDROperatorArea::itemDoubleClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    ResetValues(unsigned(m_pOperatorList->row(item)));
    emit operatorChanged();
}

void HDROperatorArea::parameterSliderValueChanged() { emit operatorChanged(); }

void HDROperatorArea::listItemEntered(QListWidgetItem* item)
{
    if (!item)
        return;
    // The translation is looked up under "tooltip " plus the kernel name. If there is none,
    // translate() returns the key itself and that is what gets formatted.
    const QByteArray key = ("tooltip " + item->data(Qt::UserRole).toString()).toUtf8();
    m_pOperatorList->setToolTip(OperatorCatalogue::ToolTip(QCoreApplication::translate(kContext, key.constData())));
}

// Stores the row and one key per existing slider. The values of all operators are kept, not just
// those of the selected one.
void HDROperatorArea::SaveKeys(QSettings& s) const
{
    s.setValue("OperatorDock/Operator", m_pOperatorList->currentRow());
    for (int row = 0; row < m_Sliders.size(); ++row)
        for (int slot = 0; slot < SLOTS; ++slot)
            if (const HDRSlider* slider = m_Sliders[row][slot])
                s.setValue(ParameterKey(row, slot), slider->GetValueF());
}

// A missing or non-finite parameter becomes 0, and a row outside the list becomes 0. Signals are
// not blocked here, so a change of row reaches operatorSelected; by then the slider values are
// already loaded.
void HDROperatorArea::LoadKeys(QSettings& s)
{
    for (int row = 0; row < m_Sliders.size(); ++row)
        for (int slot = 0; slot < SLOTS; ++slot)
            if (HDRSlider* slider = m_Sliders[row][slot])
                slider->SetValueF(HDROperators::ReadFloat(s, ParameterKey(row, slot)).value_or(0.0f));
    const int row = HDROperators::ReadInt(s, "OperatorDock/Operator").value_or(0);
    m_pOperatorList->setCurrentRow(row >= 0 && row < m_pOperatorList->count() ? row : 0);
}
