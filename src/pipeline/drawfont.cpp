// The shipped drawing typeface (see the header).
#include "pipeline/drawfont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

// Outside any namespace, as the resource macro requires; the core library is static.
static void InitDrawFontResource() { Q_INIT_RESOURCE(drawfont); }

namespace DrawFont {

namespace {

const char* const kFallbackFamily = "DejaVu Sans";

struct SRegistration {
    bool registered = false;
    QString family = QString::fromLatin1(kFallbackFamily);
};

SRegistration Register()
{
    SRegistration r;
    // The font database belongs to the GUI application; a console run draws no text.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return r;
    InitDrawFontResource();
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans.ttf"));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) {
        r.registered = true;
        r.family = families.first();
    }
    return r;
}

const SRegistration& Registration()
{
    // Registered once per process; the first drawer may run on a worker thread.
    static const SRegistration r = Register();
    return r;
}

} // namespace

QString Family() { return Registration().family; }

bool IsRegistered() { return Registration().registered; }

QFont Font(qreal pointSize)
{
    QFont font(Family());
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont ForFamily(const QString& family, qreal pointSize)
{
    if (family.isEmpty() || family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return Font(pointSize);
    QFont font(family);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

} // namespace DrawFont
