// The page panel's close button.
#include "tools/selectivepainter/sepa_pagecontrols.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

CSePa_PageControls::CSePa_PageControls(const ISePa_DialogState* state, QWidget* parent)
    : CSePa_ControlBase<GUI::CSectionFrame>(state, parent)
{
    setFixedWidth(250);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 14, 12, 18);
    auto* close = new QPushButton(tr("Schließen"), this);
    close->setFixedSize(230, 34);
    close->setToolTip("<H3><p>" + tr("tooltip Selective Painter Window Close") + "</p></H3><p></p>");
    layout->addWidget(close, 0, Qt::AlignHCenter);
    // Closing here accepts the dialog the panel sits in: the masks are kept.
    connect(close, &QPushButton::clicked, this, [this] {
        if (auto* dialog = qobject_cast<QDialog*>(window()))
            dialog->accept();
    });
}
