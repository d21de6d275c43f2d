// The main window as the post-processing dock's host for the add-on slots: the
// dock reads the catalogue of every valid slot below the window's per-user
// folder. Whatever else the dock asks (curve dialogs, preview label, current
// document) goes to the host registered before it, or gets the defaults.
#include "mainwindow/shell/addoncontroller.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "mainwindow/shell/windowhosts.h"
#include "postprocessing/dockhost.h"

#include <QObject>

namespace MainWindowDock {

namespace {

class CHost : public QObject, public PPDock::IHost {
public:
    // The slots and the folder are final before the docks exist; copies of them still
    // answer while the window's members are being destroyed.
    explicit CHost(HDRMainWindow* window)
        : QObject(window), m_strUserFolder(window->UserFolder()), m_addons(window->AddonController().Registry()),
          m_pPrevious(PPDock::Host())
    {
        PPDock::SetHost(this);
    }
    ~CHost() override
    {
        if (PPDock::Host() == this)
            PPDock::SetHost(m_pPrevious);
    }

    QString PerUserFolder() const override { return m_strUserFolder; }
    QString AddonGetXmlName(int slot) const override { return m_addons.AddonGetXmlName(slot); }
    bool AddonIsValid(int slot) const override { return m_addons.AddonIsValid(slot); }
    QString SplineSaveFileDialog() override { return m_pPrevious ? m_pPrevious->SplineSaveFileDialog() : QString(); }
    QString SplineLoadFileDialog() override { return m_pPrevious ? m_pPrevious->SplineLoadFileDialog() : QString(); }
    QLabel* PreviewImageLabel() const override { return m_pPrevious ? m_pPrevious->PreviewImageLabel() : nullptr; }
    bool CurrentDocument(PPDock::SDocumentView& view) const override
    {
        return m_pPrevious && m_pPrevious->CurrentDocument(view);
    }

private:
    QString m_strUserFolder;
    CAddonRegistry m_addons;
    PPDock::IHost* m_pPrevious;
};

} // namespace

void InstallHost(HDRMainWindow* window) { new CHost(window); }

} // namespace MainWindowDock
