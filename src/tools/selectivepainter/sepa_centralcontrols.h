// The selective painter's central panel: the image view and, in the same
// place, the texture selector. While the selector is shown, Escape closes it
// and the side panels are locked; a pick or Escape returns to the image.
#pragma once

#include "widgets/GUI_Controls.h"

class CSePa_MaskContainer;
class CSePa_Painter;
class ISePa_DialogState;
class CSePa_Image;
class CSePa_Selector;
class CShortcutHelper;
class QShortcut;
class QStackedWidget;

class CSePa_CentralControls : public GUI::CSectionFrame {
    Q_OBJECT

public:
    // The value is the stack index of the area.
    enum EArea { eAREA_IMAGE = 0, eAREA_SELECTOR = 1 };

    QStackedWidget* pStackedAreas = nullptr;
    QWidget* pImageArea = nullptr;
    CSePa_Selector* pSelector = nullptr;
    CSePa_Image* pImage = nullptr;
    QShortcut* pShortcutCloseSelector = nullptr;

    // The image view paints with the painter over the masks' selected mask.
    CSePa_CentralControls(const ISePa_DialogState* state, CSePa_Painter* painter, CSePa_MaskContainer* masks,
                          QWidget* parent);

    // Escape belongs to the selector exactly while the selector is shown.
    void ShowArea(EArea area);
    bool IsImageActive() const;
    void Init();
    void Exit();
    // The flags go to the image view.
    void Update(quint32 flags);
    void CreateShortcuts(CShortcutHelper* helper);

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);

public slots:
    // Shows the selector with the texture in use framed; no paint mode stays on behind it.
    void OnOpenSelector(int iSelectedTextureIdx);
    void OnCloseSelector();

private:
    void CreateImageArea(const ISePa_DialogState* state, CSePa_Painter* painter, CSePa_MaskContainer* masks);
    void CreateSelectorArea();
};
