#include "mainwindow/shell/mainwindowpresetshost.h"

#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/shell/processingcontroller.h"
#include "model/exposureseries.h"
#include "postprocessing/hdrpresethost.h"

#include <QObject>

namespace MainWindowPresets {

namespace {

class CHost : public QObject, public PPPresets::IHost {
public:
    explicit CHost(HDRMainWindow* window) : QObject(window), m_pWindow(window), m_pPrevious(&PPPresets::Host())
    {
        PPPresets::SetHost(this);
    }
    ~CHost() override
    {
        if (&PPPresets::Host() == this)
            PPPresets::SetHost(m_pPrevious);
    }

    bool CurrentDocument(PPPresets::SDocument& document) const override
    {
        Processing::CProcessingController& controller = m_pWindow->ProcessingController();
        const CExposureSeries* series = controller.CurrentSeries();
        int w = 0, h = 0;
        const unsigned short* buffer = controller.SeriesBuffer(true, &w, &h);
        if (!series || !buffer)
            return false;
        document.preview = buffer;
        document.previewSize = QSize(w, h);
        document.width = series->m_uiWidth;
        document.height = series->m_uiHeight;
        document.context = Processing::CProcessingController::RunContextOf(series);
        return true;
    }
    QString PerUserFolder() const override { return m_pWindow->UserFolder(); }
    void OpenHomePage() override { m_pWindow->homepage(); }

    bool AddonIsValid(int slot) const override { return m_pPrevious->AddonIsValid(slot); }
    QString AddonGetPresetPrefix(int slot) const override { return m_pPrevious->AddonGetPresetPrefix(slot); }
    bool AskText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                 QString& answer) override
    {
        return m_pPrevious->AskText(parent, title, label, text, answer);
    }
    void NoSystemPresets() override { m_pPrevious->NoSystemPresets(); }
    QString SystemPresetFolder() const override { return m_pPrevious->SystemPresetFolder(); }
    QString UserPresetFolder() const override { return m_pPrevious->UserPresetFolder(); }

private:
    HDRMainWindow* m_pWindow;
    PPPresets::IHost* m_pPrevious;
};

} // namespace

void InstallHost(HDRMainWindow* window) { new CHost(window); }

} // namespace MainWindowPresets
