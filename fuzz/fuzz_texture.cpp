// A texture file of an add-on, read as the texture library fills an engine slot
// with it: the catalogue row chosen by the first two input bytes, the rest the file in
// the add-on texture folder (a short file is zero-filled, a long one read no further).
#include "fuzz_support.h"

#include <QDir>
#include <QFile>

#include "addons/texturecatalogue.h"
#include "addons/texturelibrary.h"
#include "engine/MP_textures.h"

namespace {
QString g_addons, g_application;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Start(false);
    g_addons = fuzz::Folder() + "/addon-textures/";
    g_application = fuzz::Folder() + "/application-textures/";
    QDir().mkpath(g_addons);
    QDir().mkpath(g_application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const std::vector<TextureCatalogue::SRow>& rows = TextureCatalogue::Rows();
    const TextureCatalogue::SRow& row = rows[(data[0] | data[1] << 8) % rows.size()];
    const QString path = g_addons + QString::fromStdString(row.name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data + 2), qint64(size - 2));
    file.close();
    const CTextureLibrary library(g_addons.toStdString(), g_application.toStdString(), [](const std::string&) {});
    MP_UI_SetTextureNeeded(row.slot, 1);
    library.LoadTexture(row.name, row.slot, row.width, row.height, TextureCatalogue::kBytesPerTexel, row.type,
                        row.convert);
    library.FreeAllTextures();
    QFile::remove(path);
    return 0;
}
