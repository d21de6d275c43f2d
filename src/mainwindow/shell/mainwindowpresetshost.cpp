// The main window as the host of the preset library: the current document for
// the thumbnails, the per-user folder, the home page, the dialogs' start folder,
// the result and master buffers, the image writer, the camera data and the add-on
// slots. Whatever it does not know (folders, the name, file and message dialogs,
// the clock, the variants browser, the missing-preset stop) it leaves to the
// host registered before it, so a test's host stays in force. The document, the
// processing control, the variants browser and the per-user folder are the
// window's parts (windowparts.h).

#include "mainwindow/shell/addoncontroller.h"
#include "mainwindow/output/outputcontroller.h"
#include "mainwindow/shell/hdrmainwindow.h"

#include "mainwindow/shell/windowhosts.h"
#include "mainwindow/shell/windowparts.h"
#include "mainwindow/shell/weblinks.h"
#include "mainwindow/shell/processingcontroller.h"
#include "model/cexposure.h"
#include "model/exposureseries.h"
#include "postprocessing/hdrpresethost.h"
#include "postprocessing/variantrun.h"
#include "views/hdralgorithmbrowser.h"

#include <QDateTime>

#include <memory>
#include <QObject>

namespace MainWindowPresets {

namespace {

// The window's variants browser as the library's: it shows the variants modally
// and answers with the chosen tile, -1 without a choice, -2 for a new project.
class CBrowser : public IVariantBrowser {
public:
    explicit CBrowser(HDRAlgorithmBrowser* browser) : m_pBrowser(browser) {}
    void SetImageBufferPointer(unsigned char* buffer, int index, int width, int height) override
    {
        m_pBrowser->SetImageBufferPointer(buffer, index, width, height);
    }
    void SetReferenceVariant(int index) override { m_pBrowser->SetReferenceTile(index); }
    int Exec(int count, const QStringList& captions) override
    {
        m_pBrowser->SetTileCount(count);
        m_pBrowser->SetCaptions(captions);
        m_pBrowser->exec();
        return m_pBrowser->Result();
    }

private:
    HDRAlgorithmBrowser* m_pBrowser;
};

class CHost : public QObject, public PPPresets::IHost {
public:
    explicit CHost(HDRMainWindow* window)
        : QObject(window), m_pWindow(window), m_Parts(Shell::PartsOf(*window)), m_pPrevious(&PPPresets::Host()),
          m_addons(window->AddonController().Registry())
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
        Processing::CProcessingController& controller = m_Parts.processing();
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
    QString PerUserFolder() const override { return m_Parts.userFolder; }
    void OpenHomePage() override { m_Parts.webLinks->homepage(); }

    // A copy: the slots are final before the library exists.
    bool AddonIsValid(int slot) const override { return m_addons.AddonIsValid(slot); }
    QString AddonGetPresetPrefix(int slot) const override { return m_addons.AddonGetPresetPrefix(slot); }
    bool AskText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                 QString& answer) override
    {
        return m_pPrevious->AskText(parent, title, label, text, answer);
    }
    QStringList AskOpenFiles(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) override
    {
        return m_pPrevious->AskOpenFiles(parent, caption, folder, filter);
    }
    QString AskSaveFile(QWidget* parent, const QString& caption, const QString& path, const QString& filter) override
    {
        return m_pPrevious->AskSaveFile(parent, caption, path, filter);
    }
    void Inform(QWidget* parent, const QString& title, const QString& text, bool warning) override
    {
        m_pPrevious->Inform(parent, title, text, warning);
    }
    QString AskFolder(QWidget* parent, const QString& caption, const QString& folder) override
    {
        return m_pPrevious->AskFolder(parent, caption, folder);
    }
    unsigned short* ResultBuffer(int* width, int* height) override
    {
        return m_Parts.document().GetActualResultBuffer(width, height);
    }
    unsigned short* MasterBuffer(int* width, int* height) override
    {
        return m_Parts.document().GetActualMasterBuffer(width, height);
    }
    bool SaveImage(const QString& path, unsigned short* buffer, int width, int height) override
    {
        return m_pWindow->OutputController().SaveImageFile(path, buffer, 100, false, width, height, QString(), nullptr)
            == ResultWriter::EStatus::Ok;
    }
    void CameraInfo(QString& model, int& iso) const override
    {
        const CExposureSeries* series = m_Parts.processing().CurrentSeries();
        const CExposure* master = series ? series->m_pMaster : nullptr;
        model = master ? master->m_strCameraModel : QString();
        iso = master ? master->m_iISOSpeedRatings : -1;
    }
    QDateTime Now() const override { return m_pPrevious->Now(); }
    IVariantBrowser* VariantBrowser() override
    {
        if (!m_Parts.algorithmBrowser)
            return m_pPrevious->VariantBrowser();
        if (!m_pBrowser)
            m_pBrowser = std::make_unique<CBrowser>(m_Parts.algorithmBrowser);
        return m_pBrowser.get();
    }
    QString DialogStartFolder() const override
    {
        const QString last = m_Parts.document().pathfromFolderSettings(QStringLiteral("lastDialogPath"));
        return last.isEmpty() ? m_pPrevious->DialogStartFolder() : last;
    }
    void NoSystemPresets() override { m_pPrevious->NoSystemPresets(); }
    QString SystemPresetFolder() const override { return m_pPrevious->SystemPresetFolder(); }
    QString UserPresetFolder() const override { return m_pPrevious->UserPresetFolder(); }

private:
    HDRMainWindow* m_pWindow;
    const Shell::SWindowParts m_Parts;
    PPPresets::IHost* m_pPrevious;
    std::unique_ptr<CBrowser> m_pBrowser;
    CAddonRegistry m_addons;
};

} // namespace

void InstallHost(HDRMainWindow* window) { new CHost(window); }

} // namespace MainWindowPresets
