// The preview calculation of the RAW adjust dialog off the GUI thread: one
// picture handed between the labels and the worker (a borrowed RGB48 buffer
// and its size), the parameter record of one calculation (source, result,
// settings and the series whose chain runs, all filled on the GUI thread so the
// worker never reaches up into the main window), and the thread that runs the
// series' RAW adjust chain under the engine lock.
#pragma once

#include "raw/rawmoduledata.h"

#include <QSize>
#include <QThread>

class CExposureSeries;

struct SRawModuleImageParam {
    unsigned short* pusBuffer = nullptr; // interleaved RGB48, rows top first; not owned
    QSize Size{0, 0};

    SRawModuleImageParam() = default;
    SRawModuleImageParam(unsigned short* buffer, const QSize& size) : pusBuffer(buffer), Size(size) {}
    void Clr()
    {
        pusBuffer = nullptr;
        Size = QSize(0, 0);
    }
    bool IsValid() const { return pusBuffer && Size.width() > 0 && Size.height() > 0; }
};

struct SRawModuleCalcThreadParam {
    SRawModuleImageParam SourceParam;
    SRawModuleImageParam CalcParam; // may be the source's buffer: adjusted in place
    SRawModuleData Data;
    CExposureSeries* pSeries = nullptr; // the series whose chain runs; not owned

    SRawModuleCalcThreadParam() = default;
    SRawModuleCalcThreadParam(const SRawModuleImageParam& source, const SRawModuleImageParam& calc,
                              const SRawModuleData& data, CExposureSeries* series)
        : SourceParam(source), CalcParam(calc), Data(data), pSeries(series)
    {
    }
    bool IsValid() const { return SourceParam.IsValid() && CalcParam.IsValid(); }
};

class CRawModuleCalcThread : public QThread {
    Q_OBJECT
public:
    CRawModuleCalcThread(QObject* parent, const SRawModuleCalcThreadParam& param);

    const SRawModuleCalcThreadParam& Param() const { return m_Param; }

protected:
    // Adjusts the result buffer; does nothing without a series, with an invalid
    // picture or when source and result differ in size.
    void run() override;

private:
    SRawModuleCalcThreadParam m_Param;
};
