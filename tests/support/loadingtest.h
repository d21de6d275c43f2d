// The frame of an image-loading test: the engine started, raw development at its
// default options, previews at a tenth of the photo, a fresh folder for the
// test's files and the progress lines recorded. For the suites that build the
// loading fixtures (model/loading_fixtures.cpp).
#pragma once

#include "engine/MP_calc.h"
#include "model/loading_fixtures.h"
#include "pipeline/rawdevelopmentoptions.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace testsupport {

class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
        MP_UI_SetPreviewSize(0.1f);
        ASSERT_TRUE(dir.valid());
    }
    // Writes `bytes` as `name` into the test's folder; returns its path.
    QString Write(const QString& name, const std::vector<uint8_t>& bytes)
    {
        EXPECT_TRUE(fixtures::WriteBytes(dir.path(name), bytes));
        return dir.path(name);
    }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        return Write(name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }

    fixtures::TempFolder dir;
    fixtures::RecordingProgress progress;
};

} // namespace testsupport
