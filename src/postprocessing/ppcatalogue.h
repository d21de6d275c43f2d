// HDRPPCatalogue: the operators the post-processing dock offers, read from the
// shipped catalogue and the add-on catalogues. Every accepted operator gets the
// next catalogue index; at that index stand its kernel name and its record, and
// the dock builds its parameter page through the page builder it hands in. The
// lookups by kernel name and operator id, the order of display names and the
// report of the last document read are answered here, without any widget.
//
// Once published, the kernels are what the preset reader accepts; they are
// withdrawn when the catalogue goes.
#pragma once

#include "pipeline/operatorcatalogue.h"
#include "pipeline/operators.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>
#include <functional>

class HDRPPCatalogue {
public:
    // Builds the parameter page of an accepted operator and books its elements in the report.
    using PageBuilder =
        std::function<void(const CatalogueElement& op, const QString& title, OperatorCatalogue::Report& report)>;

    explicit HDRPPCatalogue(PageBuilder buildPage);
    ~HDRPPCatalogue();
    HDRPPCatalogue(const HDRPPCatalogue&) = delete;
    HDRPPCatalogue& operator=(const HDRPPCatalogue&) = delete;

    // Reads the shipped catalogue, and the catalogue of each valid add-on slot 0..127.
    void LoadMainCatalogue();
    void LoadAddonCatalogues();
    // Adds the accepted operators of one parsed catalogue document.
    void AddToStackedWidgetFromDoc(const CatalogueDocument& doc);
    // Offers the kernels read so far to the preset reader.
    void Publish() const;

    // The report of the last document read.
    const OperatorCatalogue::Report& LastReport() const { return m_lastReport; }
    // Whether a kernel is in the catalogue (case-insensitive).
    bool IsKernelInWidgetList(const QString& kernel) const;
    // The catalogue's own spelling of a kernel name matched case-insensitively; empty when absent.
    QString CatalogueKernelName(const QString& kernel) const;
    // The catalogue index of an operator id, -1 when no operator carries it.
    int FindOperatorListItemIdx(unsigned int id) const;

    const QStringList& Kernels() const { return m_lstKernels; }
    // The type strings in the order they first appear, and each one's catalogue indices.
    const QStringList& Categories() const { return m_lstCategories; }
    const QMap<QString, QList<int>>& CategoryIndices() const { return m_mapCategoryIndices; }
    const QVector<SOperator>& Operators() const { return m_vecOperators; }
    int Size() const { return m_vecOperators.size(); }

    // Order of display names: lower-case forms compared by UTF-16 code units.
    static bool caseInsensitiveLessThan(const QString& a, const QString& b);

private:
    PageBuilder m_buildPage;
    QStringList m_lstKernels;
    QStringList m_lstCategories;
    QMap<QString, QList<int>> m_mapCategoryIndices;
    QVector<SOperator> m_vecOperators;
    OperatorCatalogue::Report m_lastReport;
};
