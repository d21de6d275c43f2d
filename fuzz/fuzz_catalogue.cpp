// The operator catalogue reader (the shipped catalogue and add-on catalogues):
// the XML parser and every reading the post-processing dock takes from the tree.
#include "fuzz_support.h"

#include <QByteArray>

#include "pipeline/operators.h"
#include "pipeline/operatorcatalogue.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    return 0;
}

// No result is compared with an expected one, so a finding here is a crash, a sanitizer report or
// a hang.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const CatalogueDocument doc = CatalogueDocument::Parse(bytes);
    (void)doc.IsEmpty();
    static const char* const kinds[] = {"combo", "geometry", "slider", "line", "position", "spline", "color"};
    for (const CatalogueElement* op : doc.Operators()) {
        // The type text goes through TypeIndex into TypeColor unchecked, so the pair also meets
        // types that no catalogue should name.
        const SOperator record = OperatorCatalogue::RecordFromElement(*op);
        (void)record;
        (void)OperatorCatalogue::TypeColor(OperatorCatalogue::TypeIndex(op->Text("type")));
        (void)OperatorCatalogue::ToolTip(op->Translated("tooltip"));
        for (const char* kind : kinds) {
            // Declared inside the loop, so each kind starts with an empty list and repeats no
            // element of the kind before.
            QVector<const CatalogueElement*> elements;
            op->Collect(QString::fromLatin1(kind), elements);
            for (const CatalogueElement* e : elements) {
                int first = 0, last = 0;
                // Both bounds come straight from the input, so min may exceed max, as with 5 and
                // 2, or be negative.
                OperatorCatalogue::TextureSlotRange(e->Integer("min"), e->Integer("max"), first, last);
                (void)e->EffectivelyVisible();
                (void)e->Real("default");
                (void)e->Unsigned("type");
                (void)e->Translated("name");
            }
        }
    }
    return 0;
}
