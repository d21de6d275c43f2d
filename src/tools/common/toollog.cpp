/*
 * Prints each line, then hands it to the innermost living capture; each capture remembers and
 * restores the one it replaced.
 */
#include "tools/common/toollog.h"

#include <iostream>

namespace ToolLog {

namespace {
CCapture* g_pCapture = nullptr;
}

CCapture::CCapture() : m_pPrevious(g_pCapture) { g_pCapture = this; }
CCapture::~CCapture() { g_pCapture = m_pPrevious; }

void Write(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
    if (g_pCapture)
        g_pCapture->m_Lines << line;
}

} // namespace ToolLog
