// Every text the program shows has its German and English entry: lupdate's own
// extraction of the sources (tr() in the context its class declares, translate(),
// the NOOP markers) and the texts handed to the program's wrappers (DockTip,
// richToolTip, the per-file Tr helpers), the shipped catalogue's texts in the
// context "PPOperators.xml" and the spline presets' keys are each looked up in the
// built translation files. A main window built in English then reads English in its
// menus, actions, docks, document dialogs and shortcut list.
#include "mainwindow/mainwindow_fixture.h"

#include "app/options.h"
#include "app/translationscan.h"
#include "batch/hdrbatchwindow.h"
#include "mainwindow/documents/documentcontroller.h"
#include "app/hdrshortcutwindow.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/ppcataloguelists.h"
#include "pipeline/operatorcatalogue.h"
#include "postprocessing/operatorlistwidgets.h"
#include "postprocessing/splinepresets.h"
#include "support/testpaths.h"
#include "widgets/hdrcollapsible.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

using TranslationScan::SText;

QString SourceFolder() { return QString::fromStdString(testsupport::sourceDir()) + "/src"; }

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

// The texts each language lacks, as "context | text (where)" lines.
QStringList Missing(const QTranslator& translator, const std::vector<SText>& texts)
{
    QStringList missing;
    for (const SText& t : texts) {
        const QByteArray context = t.context.toUtf8(), source = t.source.toUtf8();
        if (t.context.isEmpty() || translator.translate(context.constData(), source.constData()).isEmpty())
            missing << t.context + " | " + t.source + " (" + t.where + ")";
    }
    missing.removeDuplicates();
    return missing;
}

TEST(Translations, EveryTextOfTheProgramHasAGermanAndAnEnglishEntry)
{
    const TranslationScan::SLupdate extracted = TranslationScan::RunLupdate(SourceFolder());
    ASSERT_TRUE(extracted.error.isEmpty()) << extracted.error.toStdString();
    // A complaint of lupdate is a text it could not give its context, or a class whose tr() is a base's.
    EXPECT_TRUE(extracted.warnings.isEmpty()) << extracted.warnings.join('\n').toStdString();
    // The dock areas' classes keep their dock's context through wrappers, so their texts
    // count below and not here; the floors guard against a scan that finds nothing.
    EXPECT_GT(extracted.texts.size(), 700u) << "lupdate finds the sources' texts";

    const TranslationScan::SWrapperScan wrapped = TranslationScan::ScanWrappers(TranslationScan::ReadSources(SourceFolder()));
    EXPECT_TRUE(wrapped.problems.isEmpty()) << wrapped.problems.join('\n').toStdString();
    const QString wrappers = wrapped.wrappers.join('\n');
    for (const char* w : {"DockTip (postprocessing/ppparameterpages.cpp): HDRPostProcessingDockWidget",
                          "richToolTip (app/hdrprogresswindow.cpp): HDRProgressWindow",
                          "AreaToolTip (postprocessing/hdrpostprocessingdockwidget_toolareas.cpp): "
                          "HDRPostProcessingDockWidget",
                          "Tr (mainwindow/output/resultwriter.cpp): HDRMainWindow"})
        EXPECT_TRUE(wrappers.contains(QLatin1String(w))) << w << " among\n" << wrappers.toStdString();
    EXPECT_GT(wrapped.texts.size(), 400u) << "the wrappers' calls are found";
    EXPECT_GT(extracted.texts.size() + wrapped.texts.size(), 1200u) << "both ways together find every text";

    // A text marked for a context given at run time is covered by a wrapper that gives it one.
    std::vector<SText> texts;
    for (const SText& t : extracted.texts) {
        if (!t.context.isEmpty()) {
            texts.push_back(t);
            continue;
        }
        const bool placed = std::any_of(wrapped.texts.begin(), wrapped.texts.end(),
                                        [&](const SText& w) { return w.source == t.source; });
        EXPECT_TRUE(placed) << "no context reaches " << t.source.toStdString() << " (" << t.where.toStdString() << ")";
    }
    texts.insert(texts.end(), wrapped.texts.begin(), wrapped.texts.end());
    const std::vector<SText> catalogue = CatalogueTexts();
    EXPECT_GT(catalogue.size(), 1000u);
    texts.insert(texts.end(), catalogue.begin(), catalogue.end());
    for (const char* language : {"de_DE", "en_GB", "en_US"}) {
        SCOPED_TRACE(language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(TranslationsFolder() + "hdrlumetra_" + language + ".qm"));
        const QStringList missing = Missing(translator, texts);
        EXPECT_TRUE(missing.isEmpty()) << missing.size() << " without an entry:\n"
                                       << missing.join('\n').toStdString();
    }
}

// The about box names every library and typeface the program ships or links,
// in German and in English.
TEST(Translations, TheLicenceListNamesEveryLibraryAndTheTypeface)
{
    const char* const shipped[] = {"Qt",     "FreeImage", "Exiv2",  "zlib",      "Silk",       "LibRaw",
                                   "libtiff", "libjpeg",  "libpng", "LittleCMS", "DejaVu Sans"};
    for (const char* language : {"de_DE", "en_GB", "en_US"}) {
        SCOPED_TRACE(language);
        QTranslator translator;
        ASSERT_TRUE(translator.load(TranslationsFolder() + "hdrlumetra_" + language + ".qm"));
        const QString list = translator.translate("HDRAboutWindow", "About License Liste");
        for (const char* name : shipped)
            EXPECT_TRUE(list.contains(QLatin1String("<b>") + QLatin1String(name))) << name;
    }
}

// Two developers adding one text beside each other leave it twice in a context; where their
// translations differ, which one the program shows is left to lrelease.
TEST(Translations, NoTextStandsTwiceInOneContext)
{
    for (const char* language : {"de_DE", "en_GB", "en_US"}) {
        SCOPED_TRACE(language);
        QFile file(QString::fromStdString(testsupport::sourceDir()) + "/resources/translations/hdrlumetra_" +
                   language + ".ts");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QSet<QString> seen;
        QStringList twice;
        int sources = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
                seen.clear();
            } else if (xml.name() == QLatin1String("source")) {
                const QString source = xml.readElementText();
                ++sources;
                if (seen.contains(source))
                    twice << context + " | " + source;
                seen.insert(source);
            }
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(sources, 1000);
        EXPECT_TRUE(twice.isEmpty()) << twice.join('\n').toStdString();
    }
}

// The scan on small sources that show each way a context is given, and the faults it must catch.
TEST(Translations, TheScanGivesEachTextTheContextItIsTranslatedIn)
{
    using TranslationScan::SFile;
    const std::vector<SFile> files = {
        {"a/tip.h", "class Dock { Q_OBJECT public: static QString AreaTip(const char* key); };\n"
                    "class Plain : public QWidget { public: void f(); };\n"},
        {"a/tip.cpp", "#include \"a/tip.h\"\n"
                      "QString Dock::AreaTip(const char* key) { return \"<p>\" + tr(key); }\n"
                      "namespace { QString Tr(const char* t) { return QCoreApplication::translate(\"Fixed\", t); }\n"
                      "constexpr const char* kContext = \"Named\";\n"
                      "QString Keyed(const char* k, const char* fallback) { return QCoreApplication::translate(kContext, k); }\n"
                      "QString Button(QWidget* p, const char* context, const char* text)\n"
                      "{ return QCoreApplication::translate(context, text); }\n"
                      "QString Tip(const char* key) { return Tr(key); }\n"
                      "QString Both(const char* context) { return Button(nullptr, context, QT_TRANSLATE_NOOP(\"\", \"Run\")); }\n"
                      "QString Bad(const char* key) { return Plain::tr(key); } }\n"
                      "void Dock::g() { AreaTip(\"one\" \" two\"); Tr(\"fixed\"); Keyed(\"key\", \"x\"); Tip(\"chained\");\n"
                      "  Button(this, \"Given\", \"given\"); Both(\"Caller\"); Bad(\"lost\"); Tr(variable); }\n"},
        {"b/other.cpp", "#include \"a/tip.h\"\n"
                        "QString Tr(const char* t) { return QCoreApplication::translate(\"Own\", t); }\n"
                        "void h() { Dock::AreaTip(\"far\"); Tr(\"own\"); Tip(\"unseen\"); }\n"
                        "void k() { const char* context = \"First\"; QCoreApplication::translate(context, \"one\"); }\n"
                        "void m() { const char* context = \"Second\"; QCoreApplication::translate(context, \"two\"); }\n"
                        "void n() { QCoreApplication::translate(nowhere, \"lost\"); }\n"},
    };
    const TranslationScan::SWrapperScan scan = TranslationScan::ScanWrappers(files);
    QStringList found;
    for (const SText& t : scan.texts)
        found << t.context + "|" + t.source + "|" + t.where;
    found.sort();
    EXPECT_EQ(found, QStringList({"Caller|Run|a/tip.cpp:12", "Dock|far|b/other.cpp:3", "Dock|one two|a/tip.cpp:11",
                                  "First|one|b/other.cpp:4", "Fixed|chained|a/tip.cpp:11", "Fixed|fixed|a/tip.cpp:11",
                                  "Given|given|a/tip.cpp:12", "Named|key|a/tip.cpp:11", "Own|own|b/other.cpp:3",
                                  "Second|two|b/other.cpp:5"}))
        << found.join('\n').toStdString();
    ASSERT_EQ(scan.problems.size(), 2) << scan.problems.join('\n').toStdString();
    EXPECT_TRUE(scan.problems[0].startsWith("Bad (a/tip.cpp): tr() of Plain")) << scan.problems[0].toStdString();
    EXPECT_EQ(scan.problems[1], "b/other.cpp:6: translate() with the context nowhere");
}

// lupdate puts the texts of a class that borrows another's context under that context.
TEST(Translations, LupdateReadsTheDeclaredContext)
{
    QTemporaryDir dir;
    QFile f(dir.path() + "/borrowed.cpp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#include <QCoreApplication>\n"
            "class Controller { Q_DECLARE_TR_FUNCTIONS(QMainWindow) public: QString f(); };\n"
            "QString Controller::f() { return tr(\"Projekt laden\"); }\n"
            "const char* const kTexts[] = { QT_TR_NOOP(\"lost\") };\n");
    f.close();
    const TranslationScan::SLupdate out = TranslationScan::RunLupdate(dir.path());
    ASSERT_TRUE(out.error.isEmpty()) << out.error.toStdString();
    ASSERT_EQ(out.texts.size(), 1u);
    EXPECT_EQ(out.texts[0].context, "QMainWindow");
    EXPECT_EQ(out.texts[0].source, "Projekt laden");
    EXPECT_EQ(out.texts[0].where, "borrowed.cpp:3");
    // The marker outside any class has no context: lupdate says so.
    ASSERT_EQ(out.warnings.size(), 1) << out.warnings.join('\n').toStdString();
    EXPECT_TRUE(out.warnings[0].contains("borrowed.cpp:4")) << out.warnings[0].toStdString();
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
    const QList<QListWidgetItem*> found = dock->Lists()->PostProcessList()->findItems("Denoise luminance (HD)", Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1);
}

TEST_F(EnglishWindow, DocumentDialogsAndShortcutListReadEnglish)
{
    auto w = Make();
    // The document controller's texts, in the context its class declares.
    EXPECT_EQ(Documents::CDocumentController::tr("Projekt nicht gespeichert. Speichern?").toStdString(),
              "Project not saved. Save it?");
    EXPECT_EQ(Documents::CDocumentController::tr("Projekt laden").toStdString(), "Load project");
    HDRShortcutWindow* window = w->findChild<HDRShortcutWindow*>("shortcut_window");
    ASSERT_NE(window, nullptr);
    const QString text = window->Text();
    EXPECT_TRUE(text.contains("<font size=5>New project</font>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<font size=5>Quit</font>")) << text.toStdString();
    // No label is left as its key.
    EXPECT_FALSE(text.contains("<font size=5>[")) << text.toStdString();
}


// The image browser is called as its menu entry names it, and asks only for the
// folder it has a field for.
TEST_F(EnglishWindow, TheImageBrowserIsTitledAsItsMenuEntry)
{
    auto w = Make();
    ASSERT_NE(w->m_pBatchWindow, nullptr);
    w->m_pBatchWindow->setWindowMode(1);
    EXPECT_EQ(w->m_pBatchWindow->windowTitle() + "...", w->batchBrowserAct->text());
    EXPECT_EQ(w->m_pBatchWindow->m_pStatusLabel->text(), "Please choose a valid source folder...");
    w->m_pBatchWindow->setWindowMode(0);
    EXPECT_EQ(w->m_pBatchWindow->m_pStatusLabel->text(), "Please choose a valid source and target folder...");
}

} // namespace
