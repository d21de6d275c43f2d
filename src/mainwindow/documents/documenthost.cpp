// The real prompter (message boxes and Qt file dialogs) and the plain host.
#include "mainwindow/documents/documenthost.h"

#include "app/foldersettings.h"
#include "app/hdrprogresswindow.h"
#include "mainwindow/output/resultwriter.h"
#include "mainwindow/output/savetarget.h"
#include "mainwindow/shell/processingcontroller.h"
#include "model/exposureseries.h"
#include "pipeline/startfolder.h"
#include "widgets/hdrdialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace Documents {

namespace {
// Puts the document operations' questions on screen and gives a host that works without a main
// window. Each prompter method builds its box or file dialog on the stack, runs it modally and
// turns the button pressed into the plain value the interface promises, so callers never handle Qt
// buttons. The host methods pass folder memory, picture writing and progress state on to other
// modules, using the plain members declared in the header. Only the series is created here, on
// first need.
QMessageBox::Icon BoxIcon(IDocumentPrompter::EIcon icon)
{
    switch (icon) {
    case IDocumentPrompter::eWarning: return QMessageBox::Warning;
    case IDocumentPrompter::eQuestion: return QMessageBox::Question;
    default: return QMessageBox::Information;
    }
}

// The STYLE_ words, including forms such as "#STYLE_MAINCOLOR+3", are placeholders and not Qt
// style syntax; AskToSave runs the text through m_StyleFilter before Qt parses it.
const char* const kAskStyle =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:85px; min-height: 20px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
    "#STYLE_MAINCOLOR+3; }";
} // namespace

CWidgetPrompter::CWidgetPrompter(QWidget* parent, std::function<QString(const QString&)> styleFilter)
    : m_pParent(parent), m_StyleFilter(std::move(styleFilter))
{
}

void CWidgetPrompter::Inform(EIcon icon, const QString& title, const QString& text, const QString& button,
                             const QString& styleSheet)
{
    // No button text: the single standard "Abbrechen" (Cancel) button.
    HDRMessageBox box(m_pParent, BoxIcon(icon), title, text, QString(),
                      button.isEmpty() ? QMessageBox::tr("Abbrechen") : button);
    // The sheet goes in as given, without m_StyleFilter, so a caller must have filled any
    // placeholders already.
    if (!styleSheet.isEmpty())
        box.setStyleSheet(styleSheet);
    // OR-ing keeps the flags the box already has. This has to come before exec(), because changing
    // window flags hides a widget that is showing.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

int CWidgetPrompter::AskToSave(const QString& text, const QString& informativeText)
{
    // No parent is given, so neither m_pParent's style sheet nor its position affects this box;
    // exec() still makes it modal.
    QMessageBox box;
    QPushButton* yes = box.addButton(QMessageBox::tr("Ja"), QMessageBox::ActionRole);
    QPushButton* no = box.addButton(QMessageBox::tr("Nein"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(QMessageBox::tr("Abbrechen"), QMessageBox::ActionRole);
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    box.setInformativeText(informativeText);
    // An empty std::function throws when called, so the filter is tested first and the raw text
    // serves as fallback.
    box.setStyleSheet(m_StyleFilter ? m_StyleFilter(kAskStyle) : QString(kAskStyle));
    box.exec();
    // Buttons added by text have no standard code that exec() could return, so the answer comes
    // from comparing button pointers.
    if (box.clickedButton() == yes)
        return 1;
    if (box.clickedButton() == cancel)
        return -1;
    // "Nein" needs no comparison because 0 is also the result for no clicked button; the macro
    // only silences the unused-variable warning.
    Q_UNUSED(no);
    return 0;
}

QString CWidgetPrompter::OpenFileName(const QString& title, const QString& folder, const QString& filter,
                                      QString* selectedFilter)
{
    return QFileDialog::getOpenFileName(m_pParent, title, folder, filter, selectedFilter);
}

QStringList CWidgetPrompter::OpenFileNames(const QString& title, const QString& folder, const QString& filter,
                                           QString* selectedFilter)
{
    return QFileDialog::getOpenFileNames(m_pParent, title, folder, filter, selectedFilter);
}

QString CWidgetPrompter::SaveFileName(const QString& title, const QString& proposed, const QString& filter,
                                     QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(m_pParent, title, proposed, filter, selectedFilter);
}

int CWidgetPrompter::Choose(const QString& text, const QString& informativeText, const QStringList& buttons,
                            const QString& rejectButton, const QString& styleSheet)
{
    QMessageBox box;
    // Holds the action buttons in the order of `buttons`, since a platform may lay them out
    // differently on screen.
    QList<QAbstractButton*> actions;
    for (const QString& b : buttons)
        actions << box.addButton(b, QMessageBox::ActionRole);
    // As the only button with RejectRole it is also the escape button, so Esc or closing the
    // window counts as pressing it.
    box.addButton(rejectButton, QMessageBox::RejectRole);
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setStyleSheet(m_StyleFilter ? m_StyleFilter(styleSheet) : styleSheet);
    box.exec();
    // The reject button is not in the list, so indexOf yields -1 for it. With buttons {"A", "B"},
    // "B" returns 1 and reject returns -1.
    return int(actions.indexOf(box.clickedButton()));
}

bool CWidgetPrompter::AskYesNo(const QString& title, const QString& text, const QString& styleSheet)
{
    HDRMessageBox box(m_pParent, QMessageBox::Question, title, text, QMessageBox::tr("Ja"), QMessageBox::tr("Nein"));
    // Set before exec() so that Enter answers "Ja", the default the interface promises.
    box.SetYesIsStandardButton();
    box.setStyleSheet(styleSheet);
    box.exec();
    return box.YesClicked();
}

// Replaces the base version, which would go through AskYesNo and so have "Ja" as its default.
bool CWidgetPrompter::AskToReplace(const QString& title, const QString& text)
{
    return SaveTarget::AskInBox(m_pParent, title, text);
}

// ---- Plain host ------------------------------------------------------------------------------

QString CDocumentHostBase::PathFromFolderSettings(const QString& key)
{
    // The settings object is built anew for each call, so a changed m_strUserFolder takes effect
    // at the next one.
    return CFolderSettings(m_strUserFolder).PathFrom(key);
}

void CDocumentHostBase::PathToFolderSettings(const QString& path, const QString& key, bool folderOnly)
{
    CFolderSettings(m_strUserFolder).PathTo(path, key, folderOnly);
}

QString CDocumentHostBase::FileFilterFromSettings() { return CFolderSettings(m_strUserFolder).FileFilterFrom(); }

void CDocumentHostBase::FileFilterToSettings(const QString& filter)
{
    CFolderSettings(m_strUserFolder).FileFilterTo(filter);
}

QString CDocumentHostBase::PicturesFolder()
{
    return StartFolder::Choose(QString());
}

bool CDocumentHostBase::PrepareExposureSeries()
{
    // An existing series is kept with its contents and events. SetSeries only swaps the pointer
    // and this class has no destructor that deletes it, so whoever drops a series must also free
    // it.
    if (!m_pSeries) {
        m_pSeries = new CExposureSeries();
        m_pSeries->m_Events = Processing::CProcessingController::SeriesEvents();
    }
    // There is no window here that a user could decline, so preparation always counts as
    // confirmed.
    return true;
}

bool CDocumentHostBase::SaveStackResult(const QString& path, unsigned short* rgb48, int width, int height,
                                        const QString& metadataFrom)
{
    // 100 is the quality. Every status other than Ok becomes false, so the caller learns that
    // writing failed but not why.
    return ResultWriter::SaveImageFile(path, rgb48, 100, width, height, metadataFrom, nullptr, ResultWriter::SContext()) ==
           ResultWriter::EStatus::Ok;
}

bool CDocumentHostBase::CalculationRunning() { return HDRProgressThread::Current() != nullptr; }

} // namespace Documents
