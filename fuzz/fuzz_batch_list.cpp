// A source folder of the batch dialog built from the input (folders, files and
// symbolic links: loops, links to listed files and out of the folder), listed as the
// batch lists it, flat and recursive, and filtered by a mask and a text. Every path
// listed must lie below the folder and be listed once, the filter may only narrow
// the list, and nothing may be written anywhere.
//
// Input: a first line "<mask> <text filter>", then tree lines (see fuzz::BuildTree).
#include "fuzz_support.h"

#include <QDir>
#include <QSet>

#include <cstdio>
#include <cstdlib>

#include "batch/batchscan.h"

namespace {
const fuzz::COutside* g_outside = nullptr;

void Fail(const char* what, const QString& path)
{
    std::fprintf(stderr, "fuzz_batch_list: %s: %s\n", what, qPrintable(path));
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    g_outside = new fuzz::COutside(fuzz::Folder() + "/outside");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype end = input.indexOf('\n');
    const QByteArray first = end < 0 ? input : input.left(end);
    const qsizetype space = first.indexOf(' ');
    const int mask = first.left(space < 0 ? first.size() : space).toInt() & BatchScan::ALL_IMAGES;
    const QString text = space < 0 ? QString() : QString::fromUtf8(first.mid(space + 1));
    const QString folder = fuzz::Folder() + "/" + fuzz::Fresh("source");
    fuzz::BuildTree(folder, end < 0 ? QByteArray() : input.mid(end + 1), g_outside->Path());
    for (bool recursive : {false, true}) {
        const QStringList listed = BatchScan::ListFolder(folder, recursive);
        QSet<QString> seen;
        for (const QString& path : listed) {
            if (!path.startsWith(folder + "/"))
                Fail("listed outside the folder", path);
            if (seen.contains(path))
                Fail("listed twice", path);
            seen.insert(path);
        }
        for (const QString& path : BatchScan::Filter(listed, mask ? mask : BatchScan::ALL_IMAGES, text))
            if (!seen.contains(path))
                Fail("the filter added", path);
    }
    QDir(folder).removeRecursively();
    g_outside->Check("fuzz_batch_list");
    return 0;
}
