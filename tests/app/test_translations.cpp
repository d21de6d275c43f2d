// Every text the built windows show has its German and English entry: the
// sources are scanned for tr() and translate() calls as lupdate reads them (the
// context of a plain tr() is the class of the member it stands in), the shipped
// catalogue gives its texts in the context "PPOperators.xml" and the spline
// presets their keys; each is looked up in the built translation files. A main
// window built in English then reads English in its menus, actions and docks.
#include "mainwindow/mainwindow_fixture.h"

#include "app/options.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "pipeline/operatorcatalogue.h"
#include "postprocessing/operatorlistwidgets.h"
#include "postprocessing/splinepresets.h"
#include "support/testpaths.h"
#include "widgets/hdrcollapsible.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>

namespace {

struct SText {
    QString context;
    QString source;
    QString where;
};

// The text of a C++ string literal's body.
QString Unescaped(QString body)
{
    body.replace(QLatin1String("\\\""), QLatin1String("\""));
    body.replace(QLatin1String("\\n"), QLatin1String("\n"));
    body.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return body;
}

// The class a position of a file belongs to: in a .cpp the class of the last member
// defined before it ("Class::member(" at the start of a line), in a header the last class.
QString ContextAt(const QString& text, qsizetype at, bool header)
{
    static const QRegularExpression member(
        QStringLiteral(R"(^(?:[\w:<>,*&~]+[\w:<>,*&~ ]*\s+)?[*&]?(\w+)::~?\w+\s*\()"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression klass(QStringLiteral(R"(^\s*class\s+(\w+)\s*(?:final\s*)?[:{])"),
                                          QRegularExpression::MultilineOption);
    QString context;
    auto it = (header ? klass : member).globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() > at)
            break;
        context = m.captured(1);
    }
    return context;
}

// tr("…"), Class::tr("…"), translate("context", "…") and Tr("context", "…") in src/.
std::vector<SText> SourceTexts()
{
    static const QRegularExpression tr(QStringLiteral(R"re((?:(\w+)::)?\btr\(\s*"((?:[^"\\]|\\.)*)")re"));
    static const QRegularExpression translate(
        QStringLiteral(R"re(\b(?:translate|Tr)\(\s*"([^"]+)"\s*,\s*"((?:[^"\\]|\\.)*)")re"));
    std::vector<SText> out;
    QDirIterator files(QString::fromStdString(testsupport::sourceDir()) + "/src", {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        const bool header = path.endsWith(QLatin1String(".h"));
        for (auto it = tr.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString context = m.captured(1).isEmpty() ? ContextAt(text, m.capturedStart(), header) : m.captured(1);
            out.push_back({context, Unescaped(m.captured(2)), path});
        }
        for (auto it = translate.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out.push_back({m.captured(1), Unescaped(m.captured(2)), path});
        }
    }
    return out;
}

// The shipped catalogue's texts, each operator's tool tip key, and the spline presets' keys.
std::vector<SText> CatalogueTexts()
{
    std::vector<SText> out;
    const QString context = QString::fromLatin1(OperatorCatalogue::TRANSLATION_CONTEXT);
    QFile file(OperatorCatalogue::ShippedCataloguePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const CatalogueDocument doc = CatalogueDocument::Parse(file);
    for (const CatalogueElement* op : doc.Operators()) {
        out.push_back({context, op->Text("name"), "PPOperators.xml"});
        out.push_back({context, "tooltip " + op->Text("kernel"), "PPOperators.xml"});
        for (const CatalogueElement& p : op->children)
            for (const char* key : {"name", "tooltip", "low", "high"})
                if (!p.Text(key).isEmpty())
                    out.push_back({context, p.Text(key), "PPOperators.xml"});
    }
    for (const char* const* keys : {SplinePresets::kGradationKeys, SplinePresets::kEffectKeys})
        for (int i = 0; i < 12; ++i)
            out.push_back({"QWidget", QString::fromUtf8(keys[i]), "splinepresets.cpp"});
    return out;
}

QString TranslationsFolder()
{
    const QString app = QCoreApplication::applicationDirPath();
    return app.left(app.lastIndexOf('/')) + "/translations/";
}

TEST(Translations, EveryTextOfTheWindowsHasAGermanAndAnEnglishEntry)
{
    std::vector<SText> texts = SourceTexts();
    const size_t fromSources = texts.size();
    EXPECT_GT(fromSources, 250u) << "the scan finds the sources' texts";
    const std::vector<SText> catalogue = CatalogueTexts();
    texts.insert(texts.end(), catalogue.begin(), catalogue.end());
    EXPECT_GT(catalogue.size(), 1000u);
    for (const char* language : {"de_DE", "en_GB", "en_US"}) {
        SCOPED_TRACE(language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(TranslationsFolder() + "hdrlumetra_" + language + ".qm"));
        QStringList missing;
        for (const SText& t : texts) {
            const QByteArray context = t.context.toUtf8(), source = t.source.toUtf8();
            if (t.context.isEmpty() || translator.translate(context.constData(), source.constData()).isEmpty())
                missing << t.context + " | " + t.source + " (" + t.where + ")";
        }
        missing.removeDuplicates();
        EXPECT_TRUE(missing.isEmpty()) << missing.size() << " without an entry:\n"
                                       << missing.join('\n').toStdString();
    }
}

// The main window of a user whose system speaks American English, in a fresh home.
class EnglishWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        COptions::s_systemLocaleOverride = "en_US";
        COptions::getInstance()->init();
        QCoreApplication::installTranslator(&COptions::getInstance()->Translator());
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&COptions::getInstance()->Translator());
        COptions::s_systemLocaleOverride.clear();
        COptions::getInstance()->init();
        MainWindowTest::TearDown();
    }
};

TEST_F(EnglishWindow, MenusActionsAndDocksReadEnglish)
{
    ASSERT_EQ(COptions::getInstance()->Locale(), "en_US");
    auto w = Make();
    EXPECT_EQ(w->fileMenu->title(), "File");
    EXPECT_EQ(w->saveResultImageAct->text(), "Save result image...");
    EXPECT_EQ(w->loadImageAct->text(), "Load noctaro single image...");
    QStringList menus;
    for (QAction* a : w->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({"File", "Edit", "View", "Extras", "Information"}));
    HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
    EXPECT_TRUE(dock->PostProcessSection()->CaptionLabel()->text().startsWith("Post-processing filters"))
        << dock->PostProcessSection()->CaptionLabel()->text().toStdString();
    const QList<QListWidgetItem*> found = dock->PostProcessList()->findItems("Denoise luminance (HD)", Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1);
}

} // namespace
