// The VRML height-field export. The scene is written with C stdio, one grid row
// a line, in the layout the viewers of the family read.
#include "mainwindow/output/output_vrml.h"

#include "app/hdrprogresswindow.h"
#include "engine/MP_preview.h"
#include "mainwindow/output/outputhost.h"
#include "model/exposureseries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Output {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("OutputExport", text); }

// A view of the caller's grid and shape that owns neither, so it must not outlive them. hx and hy
// are half the index span of each side and serve as divisors, which is why both sides need at
// least two points.
struct SGeometry {
    const unsigned short* grid;
    int gw, gh;
    float M, hx, hy;
    const SVrmlShape& s;

    float Top(int x, int y) const
    {
        // The second of the three samples is the height: 65535 gives s.height, 0 gives 0.
        const float z0 = float(grid[3 * (size_t(y) * size_t(gw) + size_t(x)) + 1]) / 65535.f * s.height;
        if (!s.edgeFallOff)
            return z0;
        // e is 0 at the centre and 1 on the border, taking the larger of the two axes. The twelfth
        // power keeps the middle nearly untouched: e = 0.5 loses about 0.02 percent, e = 0.9 about
        // 28 percent, and border points drop to exactly 0.
        const float e = std::max(std::fabs(hx - float(x)) / hx, std::fabs(hy - float(y)) / hy);
        return z0 * (1.f - std::pow(e, 12.f));
    }
    // Mode 2 is flat at -d and mode 0 is the top lowered by d. Mode 1 mixes them, flat near the
    // rim and lowered top inside.
    float Bottom(int x, int y) const
    {
        const float d = s.thickness, b = s.size;
        if (s.bottomMode == 2)
            return -d;
        if (s.bottomMode == 1) {
            // The flat rim is as wide as the relief is thick, measured in scene units. With a 100
            // x 100 grid, size 10 and thickness 1, a point needs 1 < 10 * x / 100 and 1 < (100 -
            // x) * 10 / 100, so columns 11 to 89 follow the top. The fixed limits keep at least
            // two points on each side flat, however thin the relief.
            const bool inner = x > 1 && x < gw - 2 && y > 1 && y < gh - 2 && d < b * float(x) / M &&
                               d < float(gw - x) * b / M && d < b * float(y) / M && d < float(gh - y) * b / M;
            if (!inner)
                return -d;
        }
        return Top(x, y) - d;
    }
};

// Calls quad(a, a+1, c, c+1 as the record's corner order) for every face record in file order;
// rowEnd after each row of the two surfaces.
template <class FQuad, class FRowEnd>
void ForEachFace(int gw, int gh, FQuad quad, FRowEnd rowEnd)
{
    // Top vertices are numbered from 0 and bottom vertices from gw * gh, row by row.
    // WriteVrmlScene must write its points in this same order.
    const int layer = gw * gh;
    for (int base : {0, layer})
        for (int y = 0; y + 1 < gh; ++y) {
            for (int x = 0; x + 1 < gw; ++x) {
                // Each grid cell becomes two triangles sharing a diagonal: with gw = 3 the first
                // cell gives 0 1 3 and 1 4 3.
                const int a = base + y * gw + x, c = a + gw;
                quad(a, a + 1, c, a + 1, c + 1, c);
            }
            rowEnd();
        }
    // The walls close the gap between the surfaces: left and right columns here, last and first
    // rows after. Each joins a top edge to the bottom edge one layer further on.
    for (int x : {0, gw - 1})
        for (int y = 0; y + 1 < gh; ++y) {
            const int t0 = y * gw + x, t1 = t0 + gw;
            quad(t0, t1, layer + t0, t1, layer + t1, layer + t0);
        }
    for (int y : {gh - 1, 0})
        for (int x = 0; x + 1 < gw; ++x) {
            const int t0 = y * gw + x, t1 = t0 + 1;
            quad(t0, t1, layer + t0, t1, layer + t1, layer + t0);
        }
}

} // namespace

void VrmlGridSize(int width, int height, float resolution, int* gridWidth, int* gridHeight)
{
    // Dividing by the root of the megapixels makes the point count depend on the resolution, not
    // the picture size. For 4000 x 3000 at 0.2, r becomes about 0.0577 and the grid 230 x 173,
    // close to 200 * 200 points. An empty picture skips the division and ends at 5 x 5.
    float r = resolution;
    if (width > 0 && height > 0)
        r = r / std::sqrt(float(width) * float(height) / 1000000.f);
    *gridWidth = std::max(5, int(float(width) * r) <= 4 ? 5 : int(float(width) * r));
    *gridHeight = std::max(5, int(float(height) * r) <= 4 ? 5 : int(float(height) * r));
}

bool WriteVrmlScene(std::FILE* f, const unsigned short* grid, int gw, int gh, const SVrmlShape& s, const QString& title)
{
    // Tested before the first write, so a refused call leaves the stream untouched. Sides below 2
    // would divide by zero in the fall-off and the texture coordinates.
    if (s.bottomMode < 0 || s.bottomMode > 2 || !f || !grid || gw < 2 || gh < 2)
        return false;
    const float M = float(std::max(gw, gh));
    const SGeometry g{grid, gw, gh, M, float(gw - 1) / 2.f, float(gh - 1) / 2.f, s};
    std::fprintf(f, "#VRML V2.0 utf8\n#created with %s\n\n", title.toUtf8().constData());
    std::fputs("DEF Entry1 Viewpoint { position 0.0   0.0 20 orientation 0.0 0.0 1.0 0.0 description \"Top view\" }\n"
               "DEF Entry2 Viewpoint { position 0.0 -10.0 15 orientation 1.0 0.0 0.0 0.7 description \"Front view\" }\n\n"
               "NavigationInfo {\n    type [ \"EXAMINE\", \"ANY\" ]\n    headlight FALSE\n}\n\n"
               "Background { skyColor 0.18 0.18 0.18 }\n"
               "PointLight { ambientIntensity 0.1  color 1.0 1.0 1.0 location -10.0 -15.0 20.0 }\n"
               "PointLight { ambientIntensity 0.1  color 1.0 1.0 1.0 location   5.0   5.0 20.0 }\n"
               "Shape {\n    appearance Appearance {\n"
               "    material Material { ambientIntensity 0.1 shininess 0.9 specularColor 0.6 0.6 0.6 }\n"
               "    texture ImageTexture { url \"texture.jpg\" }\n    }\n    geometry IndexedFaceSet {\n"
               "    coord Coordinate {\n        point [\n",
               f);
    for (int layer = 0; layer < 2; ++layer)
        for (int y = 0; y < gh; ++y) {
            for (int x = 0; x < gw; ++x) {
                // Dividing by the longer side keeps the proportions: a 200 x 100 grid of size 10
                // spans X from -5 to 4.95 and Y from 2.5 down to -2.45. Row 0 gets the largest Y,
                // so the picture stands upright.
                const float X = (float(x) / float(gw) - 0.5f) * s.size * float(gw) / M;
                const float Y = ((1.f - float(y) / float(gh)) - 0.5f) * s.size * float(gh) / M;
                std::fprintf(f, "%.4f %.4f %.4f,", X, Y, layer == 0 ? g.Top(x, y) : g.Bottom(x, y));
            }
            std::fputc('\n', f);
        }
    HDRProgressThread::AddMessage(15, 0.3f);
    std::fputs("    ]\n}\ncoordIndex [\n", f);
    // The -1 after every three indices ends a face.
    ForEachFace(
        gw, gh, [f](int a, int b, int c, int d, int e, int g2) { std::fprintf(f, "%d %d %d -1 %d %d %d -1 ", a, b, c, d, e, g2); },
        [f] { std::fputc('\n', f); });
    std::fputs("]\ntexCoord TextureCoordinate {\npoint [\n", f);
    HDRProgressThread::AddMessage(15, 0.6f);
    // Both layers get the same coordinates, one per vertex in point order. The vertical one is
    // flipped because VRML counts texture height from the bottom.
    for (int layer = 0; layer < 2; ++layer)
        for (int y = 0; y < gh; ++y) {
            for (int x = 0; x < gw; ++x)
                std::fprintf(f, "%f %f,", double(float(x) / float(gw - 1) * (1.f - 1.f / float(gw))),
                             double((1.f - float(y) / float(gh - 1)) * (1.f - 1.f / float(gh))));
            std::fputc('\n', f);
        }
    HDRProgressThread::AddMessage(15, 0.85f);
    std::fputs(" ]\n}\ntexCoordIndex [ ", f);
    // Texture indices are matched to coordIndex by position, so both lists have to come from the
    // same walk over the faces.
    ForEachFace(
        gw, gh, [f](int a, int b, int c, int d, int e, int g2) { std::fprintf(f, "%d %d %d -1, %d %d %d -1, ", a, b, c, d, e, g2); },
        [] {});
    // With solid FALSE viewers draw both sides of a face, so the winding of the walls and bottom
    // does not hide them.
    std::fputs(" ]\n solid FALSE\n }\n}\n", f);
    // The stream's error flag stays set once raised, so this one test covers the earlier writes
    // too.
    return std::ferror(f) == 0;
}

// Everything that can refuse the export is tested before the folder dialog, and nothing is created
// on disk until the user has chosen a folder.
QString ExportVrml(IOutputHost& host, float resolution, const SVrmlShape& shape)
{
    if (shape.bottomMode < 0 || shape.bottomMode > 2) {
        host.Warn(Tr("Warnung"), Tr("Unbekannte Bodenform für den VRML-Export."));
        return QString();
    }
    const CExposureSeries* series = host.Series();
    int w = 0, h = 0;
    unsigned short* result = host.ResultBuffer(&w, &h);
    // The depth map must cover the result it lifts.
    if (!series || !series->m_pusDepthMap || series->m_iDepthMapWidth != w || series->m_iDepthMapHeight != h) {
        host.Warn(Tr("Warnung"), Tr("Keine Tiefenkarte vorhanden."));
        return QString();
    }
    int gw = 0, gh = 0;
    VrmlGridSize(w, h, resolution, &gw, &gh);
    std::vector<unsigned short> grid;
    try {
        grid.resize(size_t(gw) * size_t(gh) * 3);
    } catch (const std::bad_alloc&) {
        host.Warn(Tr("Warnung"), Tr("Zu wenig Speicher für den VRML-Export verfügbar."));
        return QString();
    }
    if (!result) {
        host.Warn(Tr("Warnung"), Tr("Zu wenig Speicher für den VRML-Export verfügbar."));
        return QString();
    }
    // The grid is filled from the depth map, not from the result; the result's colours reach the
    // scene only through the texture.
    MP_MT_zoomPreviewPicture(series->m_pusDepthMap, grid.data(), float(gw), float(gh), float(gw), float(w), float(h),
                             0.f, 0.f, float(w), float(h));
    const QString chosen = host.ExistingDirectory(Tr("Speicherpfad auswählen"), StartFolder(host));
    const QString name = StampedName(QStringLiteral("_vrml_"));
    if (chosen.isEmpty() || name.isEmpty())
        return QString();
    host.Statistic(QStringLiteral("m_iVrmlCreated"), 1);
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(15, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "VRML Export"));
    const QString folder = chosen + QStringLiteral("/") + name;
    QDir().mkpath(folder);
    HDRProgressThread::AddMessage(15, 0.f);
    // The name must match the url in the scene, which is relative and so resolves to the folder of
    // vrml.wrl.
    host.SaveImageFile(folder + QStringLiteral("/texture.jpg"), result, 95, w, h, QString());
    HDRProgressThread::AddMessage(15, 0.05f);
    const QString scene = folder + QStringLiteral("/vrml.wrl");
    // fopen takes bytes, so the path is first put into the file system's encoding.
    std::FILE* f = std::fopen(QFile::encodeName(scene).constData(), "w");
    if (!f)
        return QString();
    const bool ok = WriteVrmlScene(f, grid.data(), gw, gh, shape, ProgramTitle());
    std::fclose(f);
    HDRProgressThread::AddMessage(15, 1.f);
    progress.Quit();
    if (!ok) {
        // The stream is already closed here, and an incomplete scene is not left behind.
        QFile::remove(scene);
        return QString();
    }
    // Matches the faces ForEachFace visits, two triangles each: a 5 x 5 grid gives 2 * (32 + 8 +
    // 8) = 96 triangles on 50 vertices.
    std::printf("VRML Export - %d triganles / vertices %d\n", 2 * ((gw - 1) * (gh - 1) * 2 + 2 * (gh - 1) + 2 * (gw - 1)),
                2 * gw * gh);
    host.OpenUrl(QUrl::fromLocalFile(scene));
    return scene;
}

} // namespace Output
