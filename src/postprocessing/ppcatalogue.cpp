// Reading the operator catalogues: the shipped resource first, then the catalogue
// of each valid add-on slot 0..127 from the per-user folder. Every accepted
// operator gets, at the next catalogue index, its kernel name, its place under its
// category, its record and its parameter page.
//
// The first operator with a kernel name wins, compared without regard to case,
// so an add-on can neither replace nor duplicate an operator.
#include "postprocessing/ppcatalogue.h"

#include "engine/MP_math.h"
#include "postprocessing/dockhost.h"
#include "pipeline/userfile.h"

#include <QFile>
#include <utility>
#include <iostream>

namespace {
void PrintLines(const QStringList& lines)
{
    for (const QString& line : lines)
        std::cout << line.toStdString() << '\n';
    // The lines end in '\n', which need not flush, so the whole block is pushed out once here.
    std::cout.flush();
}
} // namespace

HDRPPCatalogue::HDRPPCatalogue(PageBuilder buildPage) : m_buildPage(std::move(buildPage)) {}

// Withdraws under the same key, this object's address, that Publish() registers with.
HDRPPCatalogue::~HDRPPCatalogue() { OperatorCatalogue::WithdrawKernels(this); }

void HDRPPCatalogue::Publish() const { OperatorCatalogue::PublishKernels(this, m_lstKernels); }

void HDRPPCatalogue::LoadMainCatalogue()
{
    QFile file(OperatorCatalogue::ShippedCataloguePath());
    CatalogueDocument doc;
    if (file.open(QIODevice::ReadOnly)) {
        doc = CatalogueDocument::Parse(file);
        if (!doc.ok)
            std::cout << "ERROR in PPOperators.xml: " << doc.errorMessage.toStdString() << " at line "
                      << doc.errorLine << " column " << doc.errorColumn << std::endl;
        file.close();
    }
    // Runs even when the resource did not open: the document is then default-constructed, and the
    // last report is still replaced and printed.
    AddToStackedWidgetFromDoc(doc);
}

// Call after LoadMainCatalogue(): the first kernel name wins, so this order lets shipped operators
// prevail over add-ons, and a lower slot over a higher one.
void HDRPPCatalogue::LoadAddonCatalogues()
{
    for (int slot = 0; slot < 128; ++slot) {
        const QString name = PPDock::AddonGetXmlName(slot);
        if (name.isEmpty() || !PPDock::AddonIsValid(slot))
            continue;
        const QString path = PPDock::PerUserFolder() + "Addons/xml/" + name;
        QFile file;
        // The check supplies the reason for the message below; the opening applies the same size
        // limit again. A failure of either skips this slot only, and the loop goes on.
        const UserFile::ECheck check = UserFile::Check(path, UserFile::MAX_CATALOGUE_BYTES);
        if (check != UserFile::ECheck::Ok || !UserFile::OpenRegular(file, path, UserFile::MAX_CATALOGUE_BYTES, nullptr)) {
            // A slot without its file is skipped quietly; anything else is named.
            if (check != UserFile::ECheck::Missing)
                std::cout << "ERROR in " << path.toStdString() << ": "
                          << UserFile::Reason(check, UserFile::MAX_CATALOGUE_BYTES).toStdString() << std::endl;
            continue;
        }
        const CatalogueDocument doc = CatalogueDocument::Parse(file);
        if (doc.ok)
            std::cout << "Addon XML " << path.toStdString() << " successful" << std::endl;
        else
            std::cout << "ERROR in " << path.toStdString() << ": " << doc.errorMessage.toStdString() << " at line "
                      << doc.errorLine << " column " << doc.errorColumn << std::endl;
        AddToStackedWidgetFromDoc(doc);
        file.close();
    }
}

// Appends to what earlier documents left, so indices already given out stay valid. The report
// starts afresh with each document.
void HDRPPCatalogue::AddToStackedWidgetFromDoc(const CatalogueDocument& doc)
{
    using OperatorCatalogue::Report;
    Report report;
    const QVector<const CatalogueElement*> operators = doc.Operators();
    for (const CatalogueElement* op : operators) {
        double t = MP_UI_GetActualTime();
        // Counts every operator of the document, including those skipped below; eBase counts the
        // accepted ones only.
        ++report.counts[Report::eInit];
        const bool visible = op->Flag("visible");
        const int version = op->Integer("version");
        report.ms[Report::eInit] += MP_UI_CalcTimeDifference(t);
        if (!visible || version > 2)
            continue;

        t = MP_UI_GetActualTime();
        SOperator record = OperatorCatalogue::RecordFromElement(*op);
        // Leaves before anything is appended, so a duplicate uses up no index: after "Blur", a
        // "blur" is dropped and the next new operator takes the following index.
        if (m_lstKernels.contains(record.sKernel, Qt::CaseInsensitive))
            continue;
        m_lstKernels.append(record.sKernel);
        const QString type = op->Text("type");

        // The map iterates in key order, so the separate list keeps the order in which the types
        // first appear.
        if (!m_mapCategoryIndices.contains(type)) {
            m_lstCategories.append(type);
            m_mapCategoryIndices.insert(type, QList<int>());
        }
        // The size before the append is the new operator's index: with three records present, it
        // is 3. Swapping this with the next line would make every stored index one too high.
        m_mapCategoryIndices[type].append(m_vecOperators.size());
        m_vecOperators.append(record);
        ++report.counts[Report::eBase];
        report.ms[Report::eBase] += MP_UI_CalcTimeDifference(t);

        // Called once the record and kernel are in place, and after the eBase time is booked, so
        // page building does not count towards it. An empty builder is allowed.
        if (m_buildPage)
            m_buildPage(*op, record.sName, report);
    }
    // Stored only after the loop: during page building LastReport() still gives the previous
    // document's figures.
    m_lastReport = report;
    PrintLines(report.Lines());
}

bool HDRPPCatalogue::IsKernelInWidgetList(const QString& kernel) const
{
    return m_lstKernels.contains(kernel, Qt::CaseInsensitive);
}

QString HDRPPCatalogue::CatalogueKernelName(const QString& kernel) const
{
    for (const QString& own : m_lstKernels) {
        if (own.compare(kernel, Qt::CaseInsensitive) == 0)
            return own;
    }
    return QString();
}

int HDRPPCatalogue::FindOperatorListItemIdx(unsigned int id) const
{
    // Linear search; if two operators share an id, the lower index is returned.
    for (int i = 0; i < m_vecOperators.size(); ++i) {
        if (static_cast<unsigned int>(m_vecOperators[i].uiID) == id)
            return i;
    }
    return -1;
}

bool HDRPPCatalogue::caseInsensitiveLessThan(const QString& a, const QString& b)
{
    // Without lower-casing, "Zoom" (Z is 0x5A) would sort before "apple" (a is 0x61). Names
    // differing only in case count as equal, so a stable sort keeps their order.
    return a.toLower() < b.toLower();
}
