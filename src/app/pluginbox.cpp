// The plug-in's boxes: one text, one button, at the plug-in's place on the main
// screen, kept above the image editor's windows. Return, Enter, Escape and a
// click on the button close it.
#include "app/pluginbox.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <cstring>

namespace PluginBox {

namespace {

constexpr int kMenuBar = 20;
constexpr int kMaxSide = 4000;

struct SRequest {
    bool alert = false;
    QSize size;
    QString text;
};

// "--plugin-box <about|alert> <w>x<h> <text>", nothing more.
bool Parse(int argc, char** argv, SRequest& request)
{
    // The five are the program name, the switch, the kind, the size and the text, so a text with
    // spaces has to arrive as one argument.
    if (argc != 5)
        return false;
    const QString kind = QString::fromUtf8(argv[2]);
    if (kind != QLatin1String("about") && kind != QLatin1String("alert"))
        return false;
    // The anchored pattern must cover the whole argument: "320x200" matches, "320x200px" does not.
    // At most four digits a side keep toInt far from overflow; the check below then refuses 0 and
    // 4001 to 9999.
    const QRegularExpressionMatch m =
        QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral("(\\d{1,4})x(\\d{1,4})")))
            .match(QString::fromUtf8(argv[3]));
    if (!m.hasMatch())
        return false;
    const int w = m.captured(1).toInt(), h = m.captured(2).toInt();
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        return false;
    // Filled only after every check has passed, so a refused command line leaves the caller's
    // request at its defaults.
    request = {kind == QLatin1String("alert"), QSize(w, h), QString::fromUtf8(argv[4])};
    return true;
}

void BuildBox(QDialog& box, const SRequest& request)
{
    box.setWindowTitle(QStringLiteral("NoctaroImport"));
    box.setObjectName(request.alert ? QStringLiteral("plugin_alert") : QStringLiteral("plugin_about"));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The layout and the widgets become children of the box and are deleted with it; the row joins
    // them through addLayout.
    auto* column = new QVBoxLayout(&box);
    auto* row = new QHBoxLayout();
    if (request.alert) {
        auto* icon = new QLabel(&box);
        icon->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    auto* text = new QLabel(request.text, &box);
    text->setWordWrap(true);
    // Without this the label guesses the format, and a text containing something like "<b>" would
    // be shown as markup instead of literally.
    text->setTextFormat(Qt::PlainText);
    row->addWidget(text, 1);
    column->addLayout(row, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    column->addWidget(buttons);
    // Placement is given this same size, so the box sits centred only as long as the two agree.
    box.setFixedSize(request.size);
}

} // namespace

QPoint Placement(const QRect& screen, const QSize& box)
{
    // Whole-number division throughout. A 400x200 box on a 1920x1080 screen at 0,0 gets x = 1520 /
    // 2 = 760 and y = 860 / 3 + 20 = 306. Adding left and top keeps the box on its screen when
    // that does not start at 0,0.
    return QPoint(screen.left() + (screen.width() - box.width()) / 2,
                  screen.top() + (screen.height() - box.height() - kMenuBar) / 3 + kMenuBar);
}

int RunIfAsked(int argc, char** argv)
{
    // Returns before any QApplication is built, so on -1 the caller is still free to create its
    // own; a process can have only one at a time.
    if (argc < 2 || std::strcmp(argv[1], "--plugin-box") != 0)
        return -1;
    SRequest request;
    // Parsed before QApplication is constructed, since that removes the arguments it recognises
    // from argc and argv. A malformed request also ends here without needing a display.
    if (!Parse(argc, argv, request))
        return 2;
    // Must exist before the first widget; being declared before the box, it is also destroyed
    // after it.
    QApplication app(argc, argv);
    QDialog box;
    BuildBox(box, request);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        box.move(Placement(screen->geometry(), request.size));
    // Escape closes the box as its button does: either way the user has seen it.
    box.exec();
    return 0;
}

} // namespace PluginBox
