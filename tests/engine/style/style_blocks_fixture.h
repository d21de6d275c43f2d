// A fixture whose style frame runs the test's own table of blocks: the blocks
// write what they saw into the fixture's log (reached through a global the
// blocks know), and the progress range starts at 0 ... 1.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/MP_calc.h"
#include "engine/MP_host.h"
#include "engine/engine_fixture.h"
#include "engine/style/MP_stylesframe.h"
#include "support/engine_start.h"

namespace enginetest {

template <class Log> class StyleBlocksTest : public ::testing::Test {
protected:
    using HostFunc = int32_t (*)(int32_t, int32_t, float*, float*, uint32_t, uint32_t, MP_Params*);
    StyleBlocksTest(const MP_StyleBlockTable& blocks, Log*& global) : m_blocks(blocks), m_global(global) {}
    static void SetUpTestSuite() { testsupport::StartEngine(4); }
    void SetUp() override
    {
        m_global = &log;
        MP_setStyleBlocks(&m_blocks);
        _progressstart = 0.f;
        _progressdelta = 1.f;
    }
    void TearDown() override
    {
        MP_setStyleBlocks(nullptr);
        m_global = nullptr;
    }
    // The host on RGB48 images with a copy of the record.
    static int runHost(HostFunc host, const Image& src, Image& dst, MP_Params p, int w, int h)
    {
        return host(w, h, reinterpret_cast<float*>(const_cast<uint16_t*>(src.data())),
                    reinterpret_cast<float*>(dst.data()), 6, 6, &p);
    }
    Log log;
    KeepRunSettings keep;

private:
    const MP_StyleBlockTable& m_blocks;
    Log*& m_global;
};

} // namespace enginetest
