// The selective painter's texture selector: an 8 x 8 grid of texture thumbnails
// for engine slots 800..863, shown in place of the image view while a texture
// mask needs its texture. One click picks the texture and closes the selector.
#pragma once

#include "tools/selectivepainter/sepa_thumbnail.h"

#include <QVarLengthArray>
#include <QWidget>

class CSePa_Selector : public QWidget {
    Q_OBJECT
public:
    static constexpr int iFIRST_SLOT = 800;
    static constexpr int iLAST_SLOT = 863;
    static constexpr int iSPACING = 18;

    explicit CSePa_Selector(QWidget* parent = nullptr);

    // Thumbnail i shows slot 800 + i, framed when it is the selected one.
    void Init(int iSelectedTextureIdx);
    // Square thumbnails as large as the contents allow, with 18 px between them.
    void ResizeGrid();

    int Rows() const { return iRows; }
    int Columns() const { return iColumns; }
    int Count() const { return int(apThumbnails.size()); }
    CSePa_Thumbnail* Thumbnail(int i) const { return apThumbnails.value(i, nullptr); }

signals:
    void SigTextureSelected(int iTextureIdx);
    void SigClose();

public slots:
    void OnThumbnailSelected(int iIdx);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreateGrid();

    int iRows = 8;
    int iColumns = 8;
    QVarLengthArray<CSePa_Thumbnail*, 256> apThumbnails;
};
