/*
 * Builds a small series from formulas, saves it through SeriesOps and copies its pixel files to
 * names without a generation. The compression mode is set before anything is saved, and the
 * generation is read back from the INI because the copies need it to find their sources. Any
 * failed step skips the copies still to come.
 */
#include "project_sample.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "model/seriesops.h"
#include "support/series_fill.h"

namespace fuzz {

bool SaveSampleProject(const QString& iniPath, const QString& dataFolder, bool compressed)
{
    MP_UI_SetBufferCompressionMode(compressed ? 1 : 0);
    if (!QDir().mkpath(dataFolder))
        return false;
    CExposureSeries series;
    const auto sample = [](int i, unsigned x, unsigned y, unsigned c) {
        // Stays within 16 bits: i = 1, x = 23, y = 15, c = 2 gives 26016.
        return uint16_t(3000 + 20000 * i + 37 * x + 11 * y + 1000 * c);
    };
    const auto finish = [](CExposure& e, int i) {
        // Weights climb from -200; the 384 pixels end at 183, before the pattern would repeat.
        for (size_t k = 0; k < size_t(e.m_uiWidth) * e.m_uiHeight; ++k)
            e.m_psMWeightmap[k] = short(int(k % 401) - 200);
        e.m_strFileName = QStringLiteral("IMG_%1.JPG").arg(100 + i);
        e.m_strFilePath = QStringLiteral("/photos/") + e.m_strFileName;
        e.m_fExposureValue = 0.25f + 0.5f * float(i);
    };
    if (!testsupport::FillSeries(series, 24, 16, 2, {.sample = sample, .finish = finish}))
        return false;
    QSettings ini(iniPath, QSettings::IniFormat);
    // Drops keys left by an INI already at this path.
    ini.clear();
    ini.setValue("Version", 200);
    ini.setValue("PostProcessing", false);
    ini.setValue("SaveMode", SeriesOps::ProjectSaveMode());
    bool ok = SeriesOps::SaveProject(series, ini, dataFolder);
    // Writes the file out now, so that status() covers the writing too.
    ini.sync();
    unsigned generation = 0;
    // QFile::copy does not overwrite, so the copies below fail if the data folder already holds
    // the plain names.
    ok = ok && ini.status() == QSettings::NoError && SeriesOps::StoredGeneration(ini, generation);
    // The plain names of projects from before generations too, so inputs without
    // the generation key reach the pixel reader as well.
    for (int i = 0; ok && i < 2; ++i)
        ok = QFile::copy(SeriesOps::ImageFilePath(dataFolder, i, generation), SeriesOps::ImageFilePath(dataFolder, i)) &&
             QFile::copy(SeriesOps::WeightFilePath(dataFolder, i, generation), SeriesOps::WeightFilePath(dataFolder, i));
    return ok;
}

} // namespace fuzz
