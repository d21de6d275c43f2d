// Parsing a catalogue file into an element tree, the attribute readings, the
// type table and the reading report.
#include "pipeline/operatorcatalogue.h"

#include "pipeline/operators.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QXmlStreamReader>
#include <cmath>
#include <mutex>
#include <vector>

const char* const OperatorCatalogue::TRANSLATION_CONTEXT = "PPOperators.xml";

// Outside any namespace, as the resource macro requires. A static library's
// resource initialiser is only linked in when something refers to it.
static void InitOperatorResources()
{
    Q_INIT_RESOURCE(operators);
}

QString OperatorCatalogue::ShippedCataloguePath()
{
    static const bool registered = (InitOperatorResources(), true);
    (void)registered;
    return QStringLiteral(":/operators/PPOperators.xml");
}

bool CatalogueElement::Flag(const QString& key) const
{
    return attributes.value(key) == QLatin1String("1");
}

int CatalogueElement::Integer(const QString& key) const
{
    bool ok = false;
    const int v = attributes.value(key).toInt(&ok, 10);
    return ok ? v : 0;
}

unsigned CatalogueElement::Unsigned(const QString& key) const
{
    bool ok = false;
    const unsigned v = attributes.value(key).toUInt(&ok, 10);
    return ok ? v : 0u;
}

float CatalogueElement::Real(const QString& key) const
{
    bool ok = false;
    const float v = attributes.value(key).toFloat(&ok);
    // "nan" and "inf" parse, but no control can take them.
    return ok && std::isfinite(v) ? v : 0.f;
}

QString CatalogueElement::Text(const QString& key) const
{
    return attributes.value(key);
}

QString CatalogueElement::Translated(const QString& key) const
{
    const QString value = attributes.value(key);
    if (value.isEmpty())
        return value;
    // Qt 6 takes source texts as UTF-8; a Latin-1 key would never match and would
    // come back garbled, so the value is passed in UTF-8.
    const QByteArray source = value.toUtf8();
    return QCoreApplication::translate(OperatorCatalogue::TRANSLATION_CONTEXT, source.constData());
}

CatalogueElement::~CatalogueElement()
{
    // Children whose list this element alone holds are taken out level by level, so
    // each element dies with no children left and the stack stays flat however deep
    // the tree is. A list still shared with a copy is only released.
    std::vector<QVector<CatalogueElement>> pending;
    if (children.isDetached())
        pending.push_back(std::move(children));
    while (!pending.empty()) {
        QVector<CatalogueElement> level = std::move(pending.back());
        pending.pop_back();
        if (!level.isDetached())
            continue;
        for (CatalogueElement& child : level)
            if (child.children.isDetached())
                pending.push_back(std::move(child.children));
    }
}

void CatalogueElement::Collect(const QString& elementName, QVector<const CatalogueElement*>& out) const
{
    // Depth-first in document order: children are pushed last to first.
    std::vector<const CatalogueElement*> stack;
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        stack.push_back(&*it);
    while (!stack.empty()) {
        const CatalogueElement* e = stack.back();
        stack.pop_back();
        if (e->name == elementName)
            out.append(e);
        for (auto it = e->children.crbegin(); it != e->children.crend(); ++it)
            stack.push_back(&*it);
    }
}

QVector<const CatalogueElement*> CatalogueDocument::Operators() const
{
    QVector<const CatalogueElement*> result;
    for (const CatalogueElement& top : document.children)
        top.Collect(QStringLiteral("operator"), result);
    return result;
}

CatalogueDocument CatalogueDocument::Parse(QIODevice& device)
{
    CatalogueDocument doc;
    QXmlStreamReader reader(&device);
    // Only the innermost open element ever gets children, so the pointers of the
    // open elements stay valid while their containers are left alone.
    QVector<CatalogueElement*> open{&doc.document};
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (open.size() > MAX_CATALOGUE_DEPTH) {
                reader.raiseError(QCoreApplication::translate("OperatorCatalogue",
                                                              "Elemente sind tiefer als %1 Ebenen verschachtelt")
                                      .arg(MAX_CATALOGUE_DEPTH));
                break;
            }
            CatalogueElement element;
            element.name = reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                if (!attribute.isDefault())
                    element.attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
            }
            open.last()->children.append(std::move(element));
            open.append(&open.last()->children.last());
        } else if (token == QXmlStreamReader::EndElement) {
            if (open.size() > 1)
                open.removeLast();
        }
    }
    if (reader.hasError()) {
        doc.ok = false;
        doc.errorMessage = reader.errorString();
        doc.errorLine = reader.lineNumber();
        doc.errorColumn = reader.columnNumber();
    }
    return doc;
}

CatalogueDocument CatalogueDocument::Parse(const QByteArray& data)
{
    QByteArray copy(data);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return Parse(buffer);
}

namespace OperatorCatalogue {

namespace {
const char* const kTypeNames[TYPE_COUNT] = {"tonemapping", "enhance", "geometry", "exposure",
                                            "color",       "smooth",  "artwork"};
}

int TypeIndex(const QString& type)
{
    for (int i = 0; i < TYPE_COUNT; ++i) {
        if (type == QLatin1String(kTypeNames[i]))
            return i;
    }
    return TYPE_UNKNOWN;
}

QString TypeName(int index)
{
    return index >= 0 && index < TYPE_COUNT ? QString::fromLatin1(kTypeNames[index]) : QString();
}

QColor TypeColor(int index)
{
    static const QColor colors[TYPE_COUNT + 1] = {
        QColor(255, 127, 57, 28), QColor(248, 255, 57, 28), QColor(118, 255, 57, 28), QColor(57, 255, 211, 28),
        QColor(57, 99, 255, 28),  QColor(187, 57, 255, 28), QColor(255, 57, 178, 28), QColor(128, 128, 128, 28)};
    return colors[index >= 0 && index <= TYPE_COUNT ? index : TYPE_UNKNOWN];
}

SOperator RecordFromElement(const CatalogueElement& op)
{
    SOperator record;
    record.sKernel = op.Text(QStringLiteral("kernel"));
    record.uiID = SOperator::IdOf(record.sKernel);
    record.sName = op.Translated(QStringLiteral("name"));
    record.eType = TypeIndex(op.Text(QStringLiteral("type")));
    record.iprecalcSmooth = op.Integer(QStringLiteral("precalcSmooth"));
    record.bReadBWPoint = op.Flag(QStringLiteral("readBWpoint"));
    record.bCalcBW = op.Flag(QStringLiteral("calcBW"));
    record.bCalcGradation = op.Flag(QStringLiteral("calcGradation"));
    record.bPano = op.Flag(QStringLiteral("pano"));
    return record;
}

void TextureSlotRange(int minimum, int maximum, int& first, int& last)
{
    // An add-on may name any range; only the engine's slots exist.
    first = minimum < 0 ? 0 : minimum;
    last = maximum > TEXTURE_SLOTS - 1 ? TEXTURE_SLOTS - 1 : maximum;
}

QStringList Report::Lines() const
{
    static const char* const labels[eRows] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                                              " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};
    QStringList lines;
    double total = 0.0;
    for (int i = 0; i < eRows; ++i) {
        total += ms[i];
        lines << QString::fromLatin1(labels[i]) + QString::number(static_cast<long long>(ms[i])) + " ms (" +
                     QString::number(counts[i]) + ")";
    }
    lines << " total   " + QString::number(static_cast<long long>(total)) + " ms";
    return lines;
}

QString ToolTip(const QString& text)
{
    return "<H3><p>" + text + "</p></H3><p></p>";
}

namespace {
struct SOffered {
    std::mutex lock;
    const void* owner = nullptr;
    QStringList kernels;
};
SOffered& Offered()
{
    static SOffered offered;
    return offered;
}
} // namespace

void PublishKernels(const void* owner, const QStringList& kernels)
{
    SOffered& o = Offered();
    std::lock_guard<std::mutex> guard(o.lock);
    o.owner = owner;
    o.kernels = kernels;
}

void WithdrawKernels(const void* owner)
{
    SOffered& o = Offered();
    std::lock_guard<std::mutex> guard(o.lock);
    if (o.owner != owner)
        return;
    o.owner = nullptr;
    o.kernels.clear();
}

bool IsOffered(const QString& kernel)
{
    SOffered& o = Offered();
    std::lock_guard<std::mutex> guard(o.lock);
    return !o.owner || o.kernels.contains(kernel, Qt::CaseInsensitive);
}

} // namespace OperatorCatalogue
