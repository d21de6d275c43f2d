// The registered host and prompter of the HDR operator panel.
#include "hdroperators/hdroperatorhost.h"

#include "widgets/hdrdialogs.h"

#include <QCoreApplication>

namespace HDROperators {

namespace {
// Both pointers are borrowed: nothing here deletes them, so a registered object must outlive its
// use or be replaced by null first.
IHost* g_host = nullptr;
IPrompter* g_prompter = nullptr;
} // namespace

IHost* Host() { return g_host; }
void SetHost(IHost* host) { g_host = host; }
void SetPrompter(IPrompter* prompter) { g_prompter = prompter; }

bool AskYesNo(QWidget* parent, const QString& title, const QString& text)
{
    if (g_prompter)
        return g_prompter->AskYesNo(parent, title, text);
    // A free function has no tr(), so the panel's class name is given as context to find the
    // button texts.
    const char* context = "HDROperatorDockWidget";
    HDRMessageBox box(parent, QMessageBox::Question, title, text, QCoreApplication::translate(context, "Ja"),
                      QCoreApplication::translate(context, "Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    return box.YesClicked();
}

} // namespace HDROperators
