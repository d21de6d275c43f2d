// The shared part of the editor export area.
#include "app/editorexport.h"

#include "engine/MP_calc.h"
#include "pipeline/operatorcatalogue.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>

namespace EditorExport {

namespace {
// Builds the four export buttons hidden, shows those that fit the calling application and passes
// their actions on to one registered host. The host is a borrowed pointer shared by all users of
// this namespace; while it is null, ApplyStyles and Send do nothing.
IHost* g_host = nullptr;

// The texts arrive as untranslated literals and are looked up here in the caller's context;
// QT_TRANSLATE_NOOP in Create only marks them for the translation tools. A null layout is allowed,
// and the button then belongs to the parent alone.
QPushButton* MakeButton(QWidget* parent, QBoxLayout* layout, const char* context, const char* icon, const char* text,
                        const char* tip, int height)
{
    auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()),
                              QStringLiteral("  ") + QCoreApplication::translate(context, text), parent);
    b->setToolTip(OperatorCatalogue::ToolTip(QCoreApplication::translate(context, tip)));
    b->setFixedHeight(height);
    b->setFlat(true);
    if (layout)
        layout->addWidget(b);
    b->hide();
    return b;
}
} // namespace

IHost* Host() { return g_host; }
void SetHost(IHost* host) { g_host = host; }

SButtons Create(QWidget* parent, QBoxLayout* layout, const char* context)
{
    SButtons b;
    b.lightroom = MakeButton(parent, layout, context, "PluginSendTo", QT_TRANSLATE_NOOP("", "Export -> Lightroom"),
                             QT_TRANSLATE_NOOP("", "tooltip Abschließen and Export to LR"), 46);
    b.photoshop = MakeButton(parent, layout, context, "PluginSendTo", QT_TRANSLATE_NOOP("", "Export -> Photoshop"),
                             QT_TRANSLATE_NOOP("", "tooltip Abschließen and Export to Photoshop"), 46);
    b.elements = MakeButton(parent, layout, context, "PluginSendTo",
                            QT_TRANSLATE_NOOP("", "Export -> Photoshop Elements"),
                            QT_TRANSLATE_NOOP("", "tooltip Abschließen and Export to Photoshop Elements"), 46);
    b.cancel = MakeButton(parent, layout, context, "PluginCancel", QT_TRANSLATE_NOOP("", "Abbrechen"),
                          QT_TRANSLATE_NOOP("", "tooltip Export Abbrechen"), 36);
    return b;
}

void SetByImportApplication(const SButtons& b, const QString& application, const QString& pluginType)
{
    // Create fills all four pointers together, so one null pointer stands for a set that was never
    // built.
    if (!b.lightroom)
        return;
    // At most one send button shows: "Photoshop Elements" does not match "Photoshop", because the
    // whole strings are compared.
    b.lightroom->setVisible(application == QLatin1String("Lightroom"));
    b.photoshop->setVisible(application == QLatin1String("Photoshop"));
    b.elements->setVisible(application == QLatin1String("Photoshop Elements"));
    b.cancel->setVisible(pluginType == QLatin1String("FILTER"));
}

void ApplyStyles(const SButtons& b)
{
    if (!g_host || !b.lightroom)
        return;
    for (QPushButton* send : {b.lightroom, b.photoshop, b.elements})
        g_host->SetButtonStyleGreen(send);
    g_host->SetButtonStyleRed(b.cancel);
}

void Send()
{
    if (g_host)
        g_host->SendToImportApplication();
}

void Cancel()
{
    // Has to come before Exit, which runs the normal close handling. The mode is changed even when
    // no host is registered.
    MP_UI_SetAskForSaveProjectMode(0);
    if (g_host)
        g_host->Exit();
}

} // namespace EditorExport
