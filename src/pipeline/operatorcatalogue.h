// The operator catalogue as a document: parsing, attribute readings and the
// per-document report.
//
// A catalogue is XML with an internal DTD. It is read with QXmlStreamReader into
// a small element tree that keeps only the attributes written in each element:
// the DTD declares defaults (visible '1', type 'tonemapping' …) that must not
// apply, because an operator without `visible` is to be skipped. A document that
// fails to parse keeps what was read before the error, and the error's message,
// line and column. Nothing here creates widgets; the post-processing dock walks
// the parsed document and builds its items and pages from it.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

class QIODevice;
struct SOperator;

// The deepest nesting a catalogue may have (the shipped one nests 4 deep); a
// deeper document stops parsing with an error at the element that goes too deep.
constexpr int MAX_CATALOGUE_DEPTH = 64;

// One element of a catalogue document with the attributes written in it. Copies
// share their children; the last owner dismantles the tree without recursion.
struct CatalogueElement {
    CatalogueElement() = default;
    CatalogueElement(const CatalogueElement&) = default;
    CatalogueElement(CatalogueElement&&) noexcept = default;
    CatalogueElement& operator=(const CatalogueElement&) = default;
    CatalogueElement& operator=(CatalogueElement&&) noexcept = default;
    ~CatalogueElement();

    QString name;
    QHash<QString, QString> attributes;
    QVector<CatalogueElement> children;

    bool Has(const QString& key) const { return attributes.contains(key); }
    // The readings of an attribute; a missing or unreadable one gives false, 0 or empty.
    bool Flag(const QString& key) const;           // true exactly for "1"
    int Integer(const QString& key) const;         // decimal integer
    unsigned Unsigned(const QString& key) const;   // decimal unsigned integer
    float Real(const QString& key) const;          // finite decimal number
    QString Text(const QString& key) const;        // as written
    QString Translated(const QString& key) const;  // looked up in the context "PPOperators.xml"
    // Effective visibility of a parameter element: visible and version below 3.
    bool EffectivelyVisible() const { return Flag("visible") && Integer("version") < 3; }

    // Every element of that name below this one, at any depth, in document order
    // (walked with a list, not by recursion).
    void Collect(const QString& elementName, QVector<const CatalogueElement*>& out) const;
};

// A parsed catalogue file.
struct CatalogueDocument {
    CatalogueElement document;  // unnamed; its children are the top-level elements
    bool ok = true;             // false when parsing stopped at an error
    QString errorMessage;
    qint64 errorLine = 0;
    qint64 errorColumn = 0;

    bool IsEmpty() const { return document.children.isEmpty(); }
    // The operator elements below the document element, in document order.
    QVector<const CatalogueElement*> Operators() const;

    static CatalogueDocument Parse(QIODevice& device);
    static CatalogueDocument Parse(const QByteArray& data);
};

namespace OperatorCatalogue {

constexpr int TYPE_COUNT = 7;      // "tonemapping" … "artwork"
constexpr int TYPE_UNKNOWN = 7;    // a type string outside the table: the grey of index 7
constexpr int TEXTURE_SLOTS = 1024;

// The shipped catalogue's resource path; the first call registers the resource.
QString ShippedCataloguePath();

// The translation context of every catalogue text.
extern const char* const TRANSLATION_CONTEXT;

// The type index of a type string (compared exactly), TYPE_UNKNOWN for any other.
int TypeIndex(const QString& type);
// The type string of index 0..6; empty otherwise.
QString TypeName(int index);
// The list-item colour of a type index; indices outside 0..7 get the grey of 7.
QColor TypeColor(int index);

// The catalogue record of an operator element, without parameters.
SOperator RecordFromElement(const CatalogueElement& op);

// Texture slots a slider with `hastexture` marks as needed, clamped to the engine's
// slots; first > last when there are none.
void TextureSlotRange(int minimum, int maximum, int& first, int& last);

// What reading one document counted and how long it took (milliseconds).
struct Report {
    enum Row { eInit, eBase, eCombo, eGeo, eSlider, eSpline, eLine, ePos, eColor, eRows };
    int counts[eRows] = {};
    double ms[eRows] = {};
    // The ten lines written to standard output.
    QStringList Lines() const;
};

// The rich-text tool tip form of a text.
QString ToolTip(const QString& text);

// The kernels of the catalogues the program has read, which the preset reader
// accepts: published by the reader of the catalogues (`owner`) once it has read
// them all, and withdrawn by the same owner. Compared without regard to case;
// while nothing is published every kernel counts as offered.
void PublishKernels(const void* owner, const QStringList& kernels);
void WithdrawKernels(const void* owner);
bool IsOffered(const QString& kernel);

} // namespace OperatorCatalogue
