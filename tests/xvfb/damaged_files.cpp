// Writes the damaged files the real-display road opens (support/damaged_files.h),
// and a sound TIFF of the same size for its series, into a folder.
// Usage: noctaro_damaged_files <folder>
#include "support/damaged_files.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s folder\n", argv[0]);
        return 2;
    }
    FreeImage_Initialise(FALSE);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    std::vector<damaged::SFile> files = damaged::EightDamaged();
    files.push_back({"ganz.tif", damaged::SoundTiff(), true, false});
    int rc = 0;
    for (const damaged::SFile& f : files) {
        QFile out(folder.filePath(QString::fromUtf8(f.name)));
        if (f.bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(f.bytes) != f.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", f.name);
            rc = 1;
        }
    }
    FreeImage_DeInitialise();
    return rc;
}
