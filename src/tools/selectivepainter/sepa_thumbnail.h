// Thumbnails of the selective painter: a push button that shows nothing, a grey
// checkerboard (no picture), a 16-bit RGB image fitted into its icon, or an
// engine texture slot, and redraws its icon only when what it shows changes.
// The fitting of a picture is shared with the radar.
#pragma once

#include "widgets/GUI_HelperTypes.h"

#include <QPixmap>
#include <QPushButton>
#include <QSize>

// The whole image fitted into `box` (aspect kept, rounded to whole pixels) as a
// pixmap; null for an invalid image, an empty box, or a fitted side below one
// pixel (a very narrow or flat image cannot be shown at this size).
QPixmap SePa_FitPixmap(const Helper::SImageMetric& metric, const QSize& box);

class CSePa_Thumbnail : public QPushButton {
    Q_OBJECT
public:
    enum EIconType { eICON_NONE = 0, eICON_EMPTY = 1, eICON_CHECKERBOARD = 2, eICON_IMAGE = 3, eICON_TEXTURE = 4 };

    // What a thumbnail shows; compared to tell whether the icon must be rebuilt.
    struct SIconParam {
        bool bSelected = false;
        int iTextureIdx = -1;
        Helper::SImageMetric metric;

        SIconParam() = default;
        SIconParam(int iIdx, bool selected) : bSelected(selected), iTextureIdx(iIdx) {}
        explicit SIconParam(const Helper::SImageMetric& m) : metric(m) {}
        void Clear() { *this = SIconParam(); }
        bool operator==(const SIconParam& o) const
        {
            return bSelected == o.bSelected && iTextureIdx == o.iTextureIdx && metric == o.metric;
        }
        bool operator!=(const SIconParam& o) const { return !(*this == o); }
    };

    static constexpr int iMIN_SIDE = 20;
    static constexpr int iICON_INSET = 10;
    static constexpr int iMIN_ICON = 10;

    CSePa_Thumbnail(bool bCheckerboard, QWidget* parent);

    // Fixes the button (each side at least 20) and rebuilds the icon, 10 px smaller, at that size.
    void SetFixedSize(const Helper::CSize& size);
    // Shows texture slot iIdx, framed when selected; a negative slot clears.
    void Set(int iIdx, bool bSelected);
    // Shows the image fitted into the icon; an invalid image clears.
    void Set(const Helper::SImageMetric& metric);
    // Checkerboard when made with one, else no icon.
    void Clear();
    // Builds the wanted icon unless it is already shown.
    void SetIcon();

    EIconType IconTypeShown() const { return eIconTypeShown; }
    const SIconParam& IconParam() const { return iconParam; }

private:
    bool IconSizeUsable() const;
    void SetPixmapIcon(const QPixmap& pixmap);
    void SetCheckerboard();
    void SetImage();
    void SetTexture();

    bool bCheckerboard;
    EIconType eIconTypeShown = eICON_NONE;
    EIconType eIconType = eICON_NONE;
    SIconParam iconParam;
};
