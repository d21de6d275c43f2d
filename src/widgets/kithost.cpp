// Registration of the main window and view services the widget kit calls.
#include "widgets/kithost.h"

#include <climits>

namespace Kit {

namespace {
IMainWindowHost* s_mainWindow = nullptr;
IViewHost* s_views = nullptr;
IDataBuffers* s_buffers = nullptr;
}

IMainWindowHost* MainWindowHost() { return s_mainWindow; }
void SetMainWindowHost(IMainWindowHost* host) { s_mainWindow = host; }
IDataBuffers* DataBuffers() { return s_buffers; }
void SetDataBuffers(IDataBuffers* buffers) { s_buffers = buffers; }
IViewHost* ViewHost() { return s_views; }
void SetViewHost(IViewHost* host) { s_views = host; }

QString ReplaceStyleSheetCodes(const QString& text)
{
    return s_mainWindow ? s_mainWindow->ReplaceStyleSheetCodes(text, INT_MAX) : text;
}

} // namespace Kit
