/*
 * Lays out the list of keyboard shortcuts as one HTML string, shows it in a text browser and
 * exports it on request. The constructor only builds the widgets; the page stays empty until
 * CreateText walks the fixed category table and, for each entry, asks the registry for its key
 * sequences and turns them into translated text. The finished string is kept in m_strText, which
 * feeds both the text browser and the exported file. An export therefore shows the shortcuts as
 * they were at the last CreateText call, and it needs SetUserFolder to have been called before.
 */
#include "app/hdrshortcutwindow.h"

#include "app/ShortcutHelper.h"
#include "app/options.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The entries list only refers to an array held elsewhere. That array lives as long as the program
// here because kCategories is a static aggregate; an SCategory copied or built at run time would
// not keep its array alive.
struct SCategory {
    const char* name;
    std::initializer_list<const char*> entries;
};

// The name and entry strings serve twice: as lookup arguments for the registry and as parts of the
// translation keys. The order here is the order on the page. The same entry may stand in several
// categories, as moveLeft does, because lookups always pass the category too.
const SCategory kCategories[] = {
    {"Menu",
     {"newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct", "loadImageAct",
      "loadExposureLatitudeAct", "saveResultImageAct", "sendResultImageToAct", "exportExposureSeriesAct", "setUndoAct",
      "getUndoAct", "timelineWindowAct", "exitAct", "postProcessingAct", "rawDevelopmentAct",
      "restoreDefaultWindowStateAct", "propertiesAct", "homepageAct", "helpAct", "aboutAct", "showExifAct",
      "showHistogramMenuAct", "showFullscreenAct", "frameColorAct"}},
    {"Other", {"zoomIn", "zoomOut", "zoomActualSize", "magnifierLock"}},
    {"GeometryPainter",
     {"moveLeft", "moveRight", "moveUp", "moveDown", "selectPrevious", "selectNext", "deleteSelected", "displayNone",
      "displaySelected", "displayAll"}},
    {"CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}},
};

// Whole key names and their translation keys; any other key keeps Qt's name.
const std::pair<const char*, const char*> kKeyNames[] = {
    {"PgUp", "KEY_PgU"},   {"PgDown", "KEY_PgD"}, {"Up", "KEY_Up"},       {"Down", "KEY_Down"},
    {"Left", "KEY_Left"},  {"Right", "KEY_Right"}, {"Shift", "KEY_Shift"}, {"Alt", "KEY_Alt"},
    {"Ctrl", "KEY_Ctrl"},  {"Del", "KEY_Del"},    {"Space", "KEY_Space"}, {"Enter", "KEY_Enter"},
    {"Home", "KEY_Home"},  {"End", "KEY_End"},
};

// Uses the same context as the class's tr(), but accepts keys put together at run time. Without a
// translation Qt returns the key itself, so a missing one appears on the page as, say,
// "[Other]zoomIn".
QString Tr(const char* key) { return QCoreApplication::translate("HDRShortcutWindow", key); }

// Compares the whole name, so "Up" never matches inside "PgUp". Letters, digits and function keys
// fall through unchanged.
QString KeyToken(const QString& name)
{
    for (const auto& [qtName, key] : kKeyNames)
        if (name == QLatin1String(qtName))
            return Tr(key);
    return name;
}

QString Tooltip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

} // namespace

HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));
    const QSize browser = BrowserSize(QGuiApplication::primaryScreen()->geometry().size());
    m_iBrowserWidth = browser.width();
    m_iBrowserHeight = browser.height();

    auto* column = new QVBoxLayout;
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pTextBrowser = new QTextBrowser(this);
    column->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
    // The scroll bars are widgets with a context menu of their own, so the policy has to be set on
    // them as well as on the browser.
    for (QWidget* w : {static_cast<QWidget*>(m_pTextBrowser), static_cast<QWidget*>(m_pTextBrowser->horizontalScrollBar()),
                       static_cast<QWidget*>(m_pTextBrowser->verticalScrollBar())})
        w->setContextMenuPolicy(Qt::NoContextMenu);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pBrowserButton->setFixedSize(156, 34);
    m_pBrowserButton->setToolTip(Tooltip(tr("Tooltip im Browser öffnen")));
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(156, 34);
    m_pCloseButton->setToolTip(Tooltip(tr("Shortcut Window verlassen")));
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

HDRShortcutWindow::~HDRShortcutWindow() = default;

QSize HDRShortcutWindow::BrowserSize(const QSize& screen)
{
    // On 1920 x 1080 the first pass gives 1344 x 672, which fits. On 3840 x 1080 the heights run
    // 1344, 1248, 1152 and then about 1056, so the fourth pass ends with a width near 2112. If no
    // pass fits, the size of the last one, with a factor near 0.1, is returned.
    double f = 0.7;
    int width = 0, height = 0;
    for (int pass = 0; pass < 13; ++pass) {
        width = int(f * screen.width());
        height = int(f * screen.width() / 2.0);
        if (height < screen.height())
            break;
        f -= 0.05;
    }
    return QSize(width, height);
}

QString HDRShortcutWindow::DisplayText(const QKeySequence& sequence)
{
    QStringList chords;
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        QStringList tokens;
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        if (modifiers & Qt::ControlModifier)
            tokens << KeyToken("Ctrl");
        if (modifiers & Qt::AltModifier)
            tokens << KeyToken("Alt");
        if (modifiers & Qt::ShiftModifier)
            tokens << KeyToken("Shift");
        if (modifiers & Qt::MetaModifier)
            tokens << "Meta";
        // The modifiers are already in the list, so only the bare key is converted. PortableText
        // gives the untranslated names that kKeyNames is matched against; native text could
        // already be localized and miss the table. Ctrl+Shift+PgUp becomes the three tokens Ctrl,
        // Shift and PgUp, each translated on its own.
        tokens << KeyToken(QKeySequence(combination.key()).toString(QKeySequence::PortableText));
        chords << tokens.join(' ');
    }
    return chords.join(", ");
}

void HDRShortcutWindow::CreateText(CShortcutHelper* helper)
{
    // Clearing first makes a repeated call replace the page instead of appending a second one.
    m_strText.clear();
    if (helper == nullptr)
        return;
    m_strText += "<center><p><font size=6><b>" + tr("Shortcut Title") + "</b></font></p></center>";
    // All arguments go into one arg() call, so a percent sign inside a value is not taken for a
    // placeholder. The empty third and fifth values leave just the dash and a blank before the
    // version.
    const QString version = QString("%1 %2 -%3 %4%5")
                                .arg(ProgramTexts::Name(), ProgramTexts::Edition(), QString(),
                                     ProgramTexts::kVersionText, QString());
    m_strText += "<center><p><font size=5>" + version + "</font></p></center>";
    for (const SCategory& category : kCategories) {
        const QString name = QString::fromLatin1(category.name);
        const QString categoryKey = "Category [" + name + "]";
        m_strText += "<br><center><p><font size=6><u>" + Tr(categoryKey.toLatin1().constData()) +
                     "</u></font></p></center>";
        for (const char* entry : category.entries) {
            // The new-project label's key is "[Menu]newprojectact": only the name is lower case.
            QString entryKey = QString::fromLatin1(entry);
            if (name == QLatin1String("Menu") && entryKey == QLatin1String("newProjectAct"))
                entryKey = entryKey.toLower();
            const QString labelKey = "[" + name + "]" + entryKey;
            // The registry is asked with the original spelling of the entry; the lower-case form
            // is used for the label key alone.
            AddShortcutEntryToText(name, entry, Tr(labelKey.toLatin1().constData()), helper);
        }
    }
    m_strText += "<br>";
    m_pTextBrowser->setHtml(m_strText);
}

// Appends to m_strText only; the browser shows the entry after the setHtml at the end of
// CreateText. An entry without shortcuts adds nothing, while its category heading stays. Several
// sequences for one action are listed in registry order.
void HDRShortcutWindow::AddShortcutEntryToText(const QString& category, const QString& name, const QString& label,
                                               CShortcutHelper* helper)
{
    const int n = helper ? helper->GetNumberOfShortcuts(category, name) : 0;
    if (n <= 0)
        return;
    QString entry = "<center><p><font size=5>" + label + "</font><br><font size=4><b>";
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            entry += ", ";
        entry += DisplayText(helper->GetShortcut(category, name, i));
    }
    entry += "</b></font></p></center>";
    m_strText += entry;
}

void HDRShortcutWindow::browserClicked()
{
    if (m_strUserFolder.isEmpty())
        return;
    const QString path = m_strUserFolder + "shortcuts.html";
    // An earlier export must go first, since NewOnly refuses to open an existing file. If the
    // removal fails, the open below fails too and nothing is exported.
    QFile::remove(path);
    QFile file(path);
    // A new file only: whatever appeared at the path since the removal is not written through.
    if (!file.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        return;
    file.write("<font face=Arial,Verdana>");
    file.write(m_strText.toUtf8());
    file.write("\n");
    // Closing flushes the buffered text, so the desktop browser does not load a partly written
    // page.
    file.close();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HDRShortcutWindow::confirmClicked() { close(); }

// Calls QDialog directly and so bypasses any handling of done() in HDRInfoDialog.
void HDRShortcutWindow::done(int result) { QDialog::done(result); }

void HDRShortcutWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
