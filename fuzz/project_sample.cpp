#include "project_sample.h"

#include <QDir>
#include <QSettings>

#include "engine/MP_calc.h"
#include "model/exposureseries.h"
#include "model/seriesops.h"
#include "support/series_fill.h"

namespace fuzz {

bool SaveSampleProject(const QString& iniPath, const QString& dataFolder)
{
    MP_UI_SetBufferCompressionMode(0);
    if (!QDir().mkpath(dataFolder))
        return false;
    CExposureSeries series;
    const auto sample = [](int i, unsigned x, unsigned y, unsigned c) {
        return uint16_t(3000 + 20000 * i + 37 * x + 11 * y + 1000 * c);
    };
    const auto finish = [](CExposure& e, int i) {
        for (size_t k = 0; k < size_t(e.m_uiWidth) * e.m_uiHeight; ++k)
            e.m_psMWeightmap[k] = short(int(k % 401) - 200);
        e.m_strFileName = QStringLiteral("IMG_%1.JPG").arg(100 + i);
        e.m_strFilePath = QStringLiteral("/photos/") + e.m_strFileName;
        e.m_fExposureValue = 0.25f + 0.5f * float(i);
    };
    if (!testsupport::FillSeries(series, 24, 16, 2, {.sample = sample, .finish = finish}))
        return false;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.clear();
    ini.setValue("Version", 200);
    ini.setValue("PostProcessing", false);
    ini.setValue("SaveMode", 8);
    const bool ok = SeriesOps::SaveProject(series, ini, dataFolder);
    ini.sync();
    return ok && ini.status() == QSettings::NoError;
}

} // namespace fuzz
