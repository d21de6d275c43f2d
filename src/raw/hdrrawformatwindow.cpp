/*
 * Shows the camera table as an HTML list grouped by maker and writes the same text to a page for
 * the desktop's browser. Construction reads the table first, because the maker combo box is filled
 * from it, and leaves the text area empty. The text is built when the window is shown and again
 * when another maker is picked. The result stays in m_strText, which the text browser and the
 * export share, so an exported page carries the filter last shown.
 */
#include "raw/hdrrawformatwindow.h"

#include "app/options.h"
#include "app/platform.h"
#include "widgets/GUI_Controls.h"
#include "widgets/kithost.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <iostream>

// The camera table is compiled into this static library and registered by its name.
static void InitCameraTable() { Q_INIT_RESOURCE(raw); }

namespace {

QString Tip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

// The page is written as ASCII: every other character becomes a numeric reference.
QByteArray AsciiHtml(const QString& text)
{
    // toUcs4() joins surrogate pairs, so a character beyond 16 bits yields one reference and not
    // two halves. Markup is ASCII and passes unchanged, so plain text has to be escaped before it
    // gets here. For example, "ö" has code 246 and becomes "&#246;".
    QByteArray out;
    out.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        if (c < 0x80)
            out += char(c);
        else
            out += "&#" + QByteArray::number(uint(c)) + ';';
    }
    return out;
}

} // namespace

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Rawformat Window Title"));
    const QSize area = TextAreaSize(QGuiApplication::primaryScreen()->geometry().size());
    m_iTextWidth = area.width();
    m_iTextHeight = area.height();
    // Has to run before the combo box is filled below, which copies m_listProducers row by row.
    CreateData();

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column, 0);

    auto* makerRow = new QHBoxLayout;
    column->addLayout(makerRow);
    makerRow->setAlignment(Qt::AlignCenter);
    m_pProducerLabel = new QLabel(tr("Hersteller:"), this);
    makerRow->addWidget(m_pProducerLabel);
    m_pProducerComboBox = new GUI::CComboBox(this);
    m_pProducerComboBox->setFixedWidth(200);
    m_pProducerComboBox->setToolTip(Tip(tr("Tooltip Hersteller wählen")));
    makerRow->addWidget(m_pProducerComboBox);
    // Row 0 means no filter and the separator takes row 1, so maker i sits in row i + 2;
    // CreateText() undoes this shift.
    m_pProducerComboBox->addItem(tr("alle Hersteller"));
    m_pProducerComboBox->insertSeparator(1);
    for (const QString& maker : m_listProducers)
        m_pProducerComboBox->addItem(maker);
    m_pProducerComboBox->setMaxVisibleItems(30);
    // Connected only after the filling: the first addItem() moves the current index from -1 to 0,
    // and the slot would then reach m_pTextBrowser while it is still null.
    connect(m_pProducerComboBox, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iTextWidth, m_iTextHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // The scroll bars bring context menus of their own, so the browser's policy alone would not
    // cover them.
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    column->addWidget(m_pTextBrowser);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pBrowserButton->setFixedSize(156, 34);
    m_pBrowserButton->setToolTip(Tip(tr("Tooltip Rawformat im Browser öffnen")));
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(156, 34);
    m_pCloseButton->setToolTip(Tip(tr("Rawformat Window verlassen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
}

// The width is a fraction of the screen's height, and the height is half that width. On 1920 x
// 1080 the first try gives 756 x 378 and fits. On a screen 320 wide and 1000 high, 350 and 325 are
// too tall, and the third try, about 600 x 300, is taken. If no try fits, the last one, at about a
// tenth of the screen height, is returned.
QSize HDRRawformatWindow::TextAreaSize(const QSize& screen)
{
    float f = 0.7f;
    int width = 0, height = 0;
    for (int attempt = 0; attempt < 13; ++attempt) {
        const float w = f * float(screen.height());
        width = int(w);
        height = int(0.5f * w);
        if (height < screen.width())
            break;
        f -= 0.05f;
    }
    return QSize(width, height);
}

void HDRRawformatWindow::CreateData()
{
    // Must come before the open: the resource path can be found only once the table is registered.
    InitCameraTable();
    QFile table(":/raw/cameras.txt");
    // Text mode turns CR LF into LF, so no entry ends in a stray CR. The empty piece after a final
    // newline is skipped. If the open fails, no entries are added and the combo box offers only
    // the row for all makers.
    if (table.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QByteArray& line : table.readAll().split('\n'))
            if (!line.isEmpty())
                m_listModels << QString::fromLatin1(line);
    m_listProducers.clear();
    for (const QString& entry : m_listModels) {
        const QString maker = entry.section(' ', 0, 0);
        // Case is ignored, so the first spelling met names the maker, and the makers keep the
        // order in which the table introduces them.
        if (!m_listProducers.contains(maker, Qt::CaseInsensitive))
            m_listProducers << maker;
    }
}

QStringList HDRRawformatWindow::ModelsOf(const QString& maker) const
{
    const QString key = maker.section(' ', 0, 0);
    QStringList models;
    for (const QString& entry : m_listModels) {
        if (!entry.startsWith(key, Qt::CaseSensitive))
            continue;
        // An entry "Abc X100" has its blank at 3, so "Abc " is removed and "X100" is shown. An
        // entry without a blank gives -1 and is shown whole.
        const int blank = int(entry.indexOf(' '));
        QString shown = entry;
        if (blank >= 0)
            shown.remove(entry.left(blank + 1), Qt::CaseInsensitive);
        models << shown;
    }
    return models;
}

void HDRRawformatWindow::CreateText()
{
    // Row 5 selects maker 3; rows 0 and 1, and -1 for no current row, all give -1, which means no
    // filter.
    const int k = m_pProducerComboBox->currentIndex();
    // Row 1 is the separator: it reads as all makers.
    const int chosen = k >= 2 ? k - 2 : -1;
    m_strText.clear();
    // This total counts the whole table, even while a filter narrows the list below.
    m_strText += "<center><p><font size=6><b>" + tr("Rawformat Title").toHtmlEscaped() + " (" +
                 QString::number(m_listModels.size()) + ")" + "</b></font></p></center>";
    const QString version = ProgramTexts::Name() + " " + ProgramTexts::Edition() + " - " + ProgramTexts::kVersionText;
    m_strText += "<center><p><font size=5>" + version.toHtmlEscaped() + "</font></p></center>";
    if (chosen >= 0 && chosen < m_listProducers.size())
        m_strText += "<br><center><p><font size=6><i>" + tr("Suchfilter").toHtmlEscaped() + ": " +
                     m_listProducers[chosen].toHtmlEscaped() + "</i></font></p></center>";
    for (int i = 0; i < m_listProducers.size(); ++i) {
        if (chosen >= 0 && i != chosen)
            continue;
        // The heading is written before the maker's models are collected, so a placeholder holds
        // the place of their count until it is replaced after the list.
        const QString placeholder = QString::asprintf("KEY_MODEL_%d", i);
        m_strText += "<br><center><p><font size=6><u>" + m_listProducers[i].toHtmlEscaped() + " (" + placeholder +
                     ")" + "</u></font></p></center>";
        m_strText += "<center><font size=5>";
        const QStringList models = ModelsOf(m_listProducers[i]);
        for (const QString& model : models)
            m_strText += "<p>" + model.toHtmlEscaped() + "</p>";
        // Before the next heading: the placeholder of maker 1 never meets that of maker 10.
        m_strText.replace(placeholder, QString::number(models.size()), Qt::CaseInsensitive);
        m_strText += "</font></center>";
    }
    m_pTextBrowser->setText(m_strText);
}

// The file name is appended without a separator, so the folder has to end in one.
QString HDRRawformatWindow::ExportPath() const
{
    const Kit::IMainWindowHost* host = Kit::MainWindowHost();
    return (host ? host->PerUserFolder() : Platform::PerUserFolder()) + "rawformat.html";
}

void HDRRawformatWindow::browserClicked()
{
    const QString path = ExportPath();
    // NewOnly refuses an existing file, so the previous export has to go first; if it cannot be
    // removed, the open below fails and is logged.
    QFile::remove(path);
    QFile file(path);
    // A new file only: whatever appeared at the path since the removal is not written through.
    if (!file.open(QIODevice::ReadWrite | QIODevice::NewOnly)) {
        std::cout << "HDRRawformatWindow::browserClicked() -> cannot write " << path.toStdString() << ": "
                  << file.errorString().toStdString() << std::endl;
        return;
    }
    file.write("<font face=Arial,Verdana>");
    file.write(AsciiHtml(m_strText));
    file.write("\n");
    // The writes above are buffered and their results not looked at, so the flush is where a
    // failure shows. The partial page is then removed and the browser is not started.
    if (!file.flush()) {
        std::cout << "HDRRawformatWindow::browserClicked() -> write failed: " << path.toStdString() << std::endl;
        file.close();
        QFile::remove(path);
        return;
    }
    file.close();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HDRRawformatWindow::confirmClicked() { close(); }

// The index is not needed, because CreateText() reads the current row from the combo box itself.
void HDRRawformatWindow::producerSelected(int) { CreateText(); }

void HDRRawformatWindow::done(int r) { QDialog::done(r); }

void HDRRawformatWindow::showEvent(QShowEvent* e)
{
    // Built before the base class handles the event, so the window does not appear with an empty
    // text area.
    CreateText();
    QDialog::showEvent(e);
}
