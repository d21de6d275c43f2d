/*
 * Holds the module's process-wide hooks as plain pointers and builds logging and confirmation on
 * them. The pointers are not owned, so whoever registers a host or prompter must reset it before
 * destroying the object. Confirm consults the safety option first, then the prompter, and opens a
 * message box last.
 */
#include "raw/rawmodulehost.h"

#include "app/options.h"
#include "app/programsettings.h"
#include "widgets/hdrdialogs.h"

#include <iostream>

namespace RawModule {

namespace {
IHost* g_pHost = nullptr;
CLogCapture* g_pCapture = nullptr;
IPrompter* g_pPrompter = nullptr;
} // namespace

IHost* Host() { return g_pHost; }
void SetHost(IHost* host) { g_pHost = host; }

// Captures nest like a stack: only the newest receives lines, and its destructor puts the previous
// one back. They must therefore be destroyed in reverse order of creation.
CLogCapture::CLogCapture() : m_pPrevious(g_pCapture) { g_pCapture = this; }
CLogCapture::~CLogCapture() { g_pCapture = m_pPrevious; }

void Log(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
    if (g_pCapture)
        g_pCapture->m_Lines << line;
}

void SetPrompter(IPrompter* prompter) { g_pPrompter = prompter; }

QString RichToolTip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

bool SafetyPromptsOn()
{
    const COptions* options = COptions::getInstancePtr();
    const std::optional<SProgramSettings> settings = options ? options->ProgramSettings() : std::nullopt;
    return settings ? settings->safetyPrompts : true;
}

bool Confirm(QWidget* parent, const SQuestion& question, const QString& suppressedLine)
{
    // With prompts off, an installed prompter is not asked either.
    if (!SafetyPromptsOn()) {
        Log(suppressedLine);
        return true;
    }
    if (g_pPrompter)
        return g_pPrompter->AskYesNo(parent, question.title, question.text);
    HDRMessageBox box(parent, QMessageBox::Question, question.title, question.text, question.yes, question.no);
    box.exec();
    return box.YesClicked();
}

} // namespace RawModule
