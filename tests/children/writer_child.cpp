// A child process for the result writer's crash tests: it saves the noise image
// of a seed and either runs under a file-size limit (a full disk) or kills itself
// with SIGKILL at a chosen point of the save. The progress messages go to stdout,
// the writer's status is the exit code.
//
//   noctaro_writer_child <target> <seed> <master or -> limit <bytes>
//   noctaro_writer_child <target> <seed> <master or -> kill write|synced|renamed <bytes>
#include "children/writer_child.h"

#include "mainwindow/output/resultwriter.h"
#include "pipeline/atomicfile.h"
#include "pipeline/services.h"

#include <QCoreApplication>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace {

struct SPrintProgress : Services::IProgress {
    void AddMessage(unsigned c, const QString& t, unsigned type) override
    {
        std::printf("%u %u %s\n", c, type, t.toUtf8().constData());
        std::fflush(stdout);
    }
    void AddMessage(unsigned c, const QString& t, unsigned type, float) override { AddMessage(c, t, type); }
    void AddProgress(unsigned, float) override {}
};

int Usage()
{
    std::fprintf(stderr, "usage: noctaro_writer_child target seed master|- limit BYTES | kill STAGE BYTES\n");
    return 64;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 6)
        return Usage();
    const QString target = QString::fromLocal8Bit(argv[1]);
    const auto pixels = writerchild::Noise(unsigned(std::atoi(argv[2])));
    const QString master = std::strcmp(argv[3], "-") == 0 ? QString() : QString::fromLocal8Bit(argv[3]);
    const std::string mode = argv[4];
    if (mode == "limit") {
        // EFBIG from write() instead of death by SIGXFSZ, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(std::atoll(argv[5]));
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 65;
    } else if (mode == "kill" && argc >= 7) {
        const std::string stage = argv[5];
        const long long bytes = std::atoll(argv[6]);
        AtomicFile::EStage at = AtomicFile::EStage::Write;
        if (stage == "synced")
            at = AtomicFile::EStage::Synced;
        else if (stage == "renamed")
            at = AtomicFile::EStage::Renamed;
        else if (stage != "write")
            return Usage();
        AtomicFile::SetTestHook([at, bytes](AtomicFile::EStage s, qint64 written) {
            if (s == at && written >= bytes)
                std::raise(SIGKILL);
        });
    } else {
        return Usage();
    }
    SPrintProgress progress;
    Services::SetProgress(&progress);
    const ResultWriter::EStatus status =
        ResultWriter::SaveImageFile(target, pixels.data(), 100, writerchild::kWidth, writerchild::kHeight, master,
                                    nullptr, ResultWriter::SContext{});
    Services::SetProgress(nullptr);
    return int(status);
}
