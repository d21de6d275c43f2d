// The selective painter's paint tool bar owns the dialog's paint parameters,
// which the painter reads for every brush, commit, fill and pick. This is the
// parameter holder the painter needs; the tool bar's buttons and sliders that
// edit it are built with the dialog's layout.
#pragma once

#include "tools/selectivepainter/sepa_records.h"
#include "widgets/GUI_Controls.h"

class CSelectivePainter;

class CSePa_PaintControls : public GUI::CSectionFrame {
    Q_OBJECT

public:
    CSelectivePainter* pOwner = nullptr;
    CSePa_PaintParam paintParam;

    explicit CSePa_PaintControls(CSelectivePainter* owner);

    // The paint parameters, for reading.
    const CSePa_PaintParam& GetPaintParam() const { return paintParam; }

signals:
    void SigUpdate(quint32 flags);
};
