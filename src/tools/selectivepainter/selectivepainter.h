// The selective painter dialog: owns the mask container, the image container,
// the painter and the side panels, passes every part's update flags on, takes
// part in project files with a folder of its own inside the project's data
// folder, turns, flips and crops all masks and images together, and reports
// every failure of its parts in one critical box. The images come through the
// registered main-window interface.
#pragma once

#include "app/project.h"
#include "tools/selectivepainter/sepa_dialogstate.h"
#include "widgets/GUI_Dialog.h"
#include "widgets/GUI_HelperTypes.h"

#include <QSize>
#include <exception>

struct SSePa_Data;
class CShortcutHelper;
class CSePa_MaskContainer;
class CSePa_ImageContainer;
class CSePa_Painter;
class CSePa_CentralControls;
class CSePa_PaintControls;
class CSePa_MainControls;
class CSePa_MaskDisplayControls;
class CSePa_MaskControls;
class CSePa_PageControls;

class CSelectivePainter : public GUI::CDialog, public IProject, public ISePa_DialogState {
    Q_OBJECT

public:
    // What a part changed; 0 asks for a refresh only.
    using EUpdate = SePa::EUpdate;
    using enum SePa::EUpdate;

    static constexpr float fWINDOW_SCALE = 0.9f;
    static const QString STR_DIR_NAME;
    static const QString ID_FILE_VERSION_MAJOR;
    static const QString ID_FILE_VERSION_MINOR;
    static constexpr int iFILE_VERSION_MAJOR = 1;
    static constexpr int iFILE_VERSION_MINOR = 3;

    // A fixed-size window on the default screen, registered as a project
    // participant, with the containers and the painter; ends empty.
    explicit CSelectivePainter(QWidget* parent = nullptr);
    ~CSelectivePainter() override;
    CSelectivePainter(const CSelectivePainter&) = delete;
    CSelectivePainter& operator=(const CSelectivePainter&) = delete;

    // The dialog's share of a screen: each side times the window scale in float, truncated.
    static QSize WindowSize(const QSize& screen);

    // The painter's effect record.
    const SSePa_Data& GetData() const;
    // The main window's post-processing result; empty when there is none.
    Helper::SImageMetric GetSourceImage() const override;
    // The main window's merged HDR image; empty when there is none.
    Helper::SImageMetric GetHDRImage() const override;

    // The parts the dialog owns, for its opener.
    int WindowWidth() const override { return iWindowWidth; }
    int WindowHeight() const { return iWindowHeight; }
    CSePa_MaskContainer* MaskContainer() const { return pMaskContainer; }
    CSePa_ImageContainer* ImageContainer() const { return pImageContainer; }
    CSePa_Painter* Painter() const { return pPainter; }
    CSePa_CentralControls* CentralControls() const { return pCentralControls; }
    CSePa_PaintControls* PaintControls() const { return pPaintControls; }
    CSePa_MainControls* MainControls() const { return pMainControls; }
    CSePa_MaskDisplayControls* MaskDisplayControls() const { return pMaskDisplayControls; }
    CSePa_MaskControls* MaskControls() const { return pMaskControls; }
    CSePa_PageControls* PageControls() const { return pPageControls; }

    // What the parts ask of the panels built after them.
    bool IsImageActive() const override;
    CSePa_PaintParam::SParam BrushParam() const override;
    QColor MaskColor() const override;
    float MaskOpacity() const override;
    CSePa_Image* ImageView() const override;
    void RecalculateResult() override;

    // One editing run: prepare, the modal loop, finish. True unless the
    // preparation failed or the program closed the window.
    bool Show();
    // Passes update flags to every panel, in the panels' fixed order.
    void Update(unsigned int flags);

    // Prepares an editing run: masks and images at the source picture's size
    // (kept when they already have it) and the painter's copy of the picture.
    // False, cleared and reported when a part fails.
    bool Init();
    // Finishes an editing run: the painter prepares its record for the caller; masks and images stay.
    void Exit();
    // Empties the dialog: panels at their defaults, no masks, no images, the record reset.
    void Clear();
    // Reports a failure of the parts in a critical box, after a Clear when asked.
    void ProcessException(const std::exception& e, bool clear);
    // The panels' shortcuts from the helper's "SelectivePainter" group; nothing for null.
    void CreateShortcuts(CShortcutHelper* helper);

    // The dialog's folder inside a project's data folder, and its settings file.
    static QString DirPath(const QString& dataFolder);
    static QString SettingsFilepath(const QString& folder);
    // Writes masks and images into the dialog's folder; the project INI is not used.
    void SaveProject(QSettings& settings, const QString& dataFolder) override;
    // Empties the dialog and reads a folder of data version 1 back.
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // All masks and images together; the painter's record follows. Nothing
    // changes while the containers hold no buffers.
    void RotateRight();
    void RotateLeft();
    void Flip();
    void Mirror();
    // Crops to the rectangle, whose right and bottom edges are exclusive.
    void Crop(const Helper::CRect& rect);

public slots:
    // Closes as rejected only while the image is shown: Escape belongs to the selector otherwise.
    void reject() override;
    // Closes as accepted: the masks are kept.
    void OnClose();
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int iWindowWidth = 0;
    int iWindowHeight = 0;
    CSePa_MaskContainer* pMaskContainer = nullptr;
    CSePa_ImageContainer* pImageContainer = nullptr;
    CSePa_Painter* pPainter = nullptr;
    CSePa_CentralControls* pCentralControls = nullptr;
    CSePa_PaintControls* pPaintControls = nullptr;
    CSePa_MainControls* pMainControls = nullptr;
    CSePa_MaskDisplayControls* pMaskDisplayControls = nullptr;
    CSePa_MaskControls* pMaskControls = nullptr;
    CSePa_PageControls* pPageControls = nullptr;

    void CreateLayout();
    void Connect();

    template <typename F>
    void RunGeometry(F&& step);
};
