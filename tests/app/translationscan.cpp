/*
 * Finds texts that reach Qt's translation through helper functions, by reading C++ sources as
 * plain text with regular expressions and bracket matching. ReadSources() loads a folder, and
 * ScanWrappers() looks for classes and functions in it, collects the functions that hand a
 * parameter on to tr() or translate(), and then records their calls with literal texts.
 * RunLupdate() runs Qt's own extractor on a folder and returns its texts in the same form of
 * context, text and "path:line", so that the two can be compared. Failures come back in the
 * results as problems, warnings or an error string.
 */
#include "app/translationscan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>

namespace TranslationScan {

namespace {

// The index of the bracket closing the one at `open`, skipping literals and comments; -1 if none.
qsizetype MatchClose(const QString& t, qsizetype open)
{
    // t[open] must be an opening bracket, as the closing kind is derived from it. Brackets of
    // other kinds are not counted: from the "(" of "(a[1])" the result is the last character.
    const QChar o = t[open];
    const QChar c = o == '(' ? ')' : o == '{' ? '}' : ']';
    int depth = 0;
    for (qsizetype i = open; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch == '"' || ch == '\'') {
            // Ends on the closing quote, which the outer loop then steps over. A backslash skips
            // the next character, so an escaped quote does not end the literal.
            for (++i; i < t.size() && t[i] != ch; ++i)
                if (t[i] == '\\')
                    ++i;
        } else if (ch == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            i = t.indexOf('\n', i);
            if (i < 0)
                return -1;
        } else if (ch == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            i = t.indexOf("*/", i + 2);
            if (i < 0)
                return -1;
            ++i;
        } else if (ch == o) {
            ++depth;
        } else if (ch == c && --depth == 0) {
            // The bracket at `open` has already raised depth to 1, so zero is reached at its own
            // partner and not at an inner one.
            return i;
        }
    }
    return -1;
}

// The arguments between the brackets at `open` and `close`, split at top-level commas.
QStringList SplitArgs(const QString& t, qsizetype open, qsizetype close)
{
    // For (a, g(b, c), "x,y") the result is three arguments: a, g(b, c) and "x,y". Commas in
    // nested brackets and in literals do not split.
    QStringList args;
    qsizetype start = open + 1;
    for (qsizetype i = open + 1; i < close; ++i) {
        const QChar ch = t[i];
        if (ch == '"' || ch == '\'') {
            for (++i; i < close && t[i] != ch; ++i)
                if (t[i] == '\\')
                    ++i;
        } else if (ch == '(' || ch == '{' || ch == '[') {
            const qsizetype end = MatchClose(t, i);
            // An unclosed bracket, or one that closes beyond `close`, ends the splitting; what is
            // left becomes the last argument.
            if (end < 0 || end > close)
                break;
            i = end;
        } else if (ch == ',') {
            args << t.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    // Empty brackets give an empty list and so a count of 0. After a comma the last piece is kept
    // even when empty, so the count stays true to the commas.
    const QString last = t.mid(start, close - start).trimmed();
    if (!last.isEmpty() || !args.isEmpty())
        args << last;
    return args;
}

// The text of an argument made only of adjacent string literals, as the compiler joins them.
std::optional<QString> Literal(const QString& arg)
{
    static const QRegularExpression whole(QStringLiteral(R"re(^(?:"(?:[^"\\]|\\.)*"\s*)+$)re"));
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    // The markers only mark: their value is the text.
    static const QRegularExpression marker(
        QStringLiteral(R"re(^(?:QT_TR_NOOP\(|QT_TRANSLATE_NOOP\(\s*"[^"]*"\s*,)\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)$)re"));
    // The capture holds nothing but string literals, so the recursion goes one level deep.
    // QT_TRANSLATE_NOOP("Main", "Open") gives Open; the context in the marker is dropped.
    if (const QRegularExpressionMatch m = marker.match(arg); m.hasMatch())
        return Literal(m.captured(1).trimmed());
    // Anything besides literals, such as a variable or a call, gives no text. The callers take
    // that as "not a fixed text" and pass over the call.
    if (!whole.match(arg).hasMatch())
        return std::nullopt;
    QString out;
    // The pieces are joined without a separator: "Open " "file" gives Open file.
    for (auto it = piece.globalMatch(arg); it.hasNext();) {
        QString body = it.next().captured(1);
        body.replace(QLatin1String("\\\""), QLatin1String("\""));
        body.replace(QLatin1String("\\n"), QLatin1String("\n"));
        body.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        out += body;
    }
    return out;
}

// The translation context each class declares: its own name with Q_OBJECT, the named
// one with Q_DECLARE_TR_FUNCTIONS, empty without either (its tr() is a base class's).
struct SClass {
    QString name, context;
    // Offsets of the opening and closing brace in the file's text, comparable with SFunction::at
    // to tell which class a function is written in.
    qsizetype begin = 0, end = 0; // body in its file
};

std::vector<SClass> Classes(const QString& text)
{
    // A base class list may stand between name and brace, but no semicolon or bracket, which rules
    // out forward declarations and parameters. An enum class matches as well and normally ends up
    // with an empty context.
    static const QRegularExpression head(QStringLiteral(R"re(\b(?:class|struct)\s+(\w+)\b[^;{}()]*\{)re"));
    static const QRegularExpression declared(QStringLiteral(R"re(Q_DECLARE_TR_FUNCTIONS\s*\(\s*(\w+)\s*\))re"));
    std::vector<SClass> out;
    for (auto it = head.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype open = m.capturedEnd() - 1, close = MatchClose(text, open);
        if (close < 0)
            continue;
        SClass c{m.captured(1), QString(), open, close};
        const QString body = text.mid(open, close - open);
        const QRegularExpressionMatch d = declared.match(body);
        // The macro is asked first, so the context it names wins over the class name when both
        // macros are present.
        if (d.hasMatch())
            c.context = d.captured(1);
        else if (body.contains(QLatin1String("Q_OBJECT")))
            c.context = c.name;
        out.push_back(c);
    }
    return out;
}

// A function with a `const char*` parameter that hands it to translation.
struct SWrapper {
    QString name, file;
    // Counts all parameters, not just the `const char*` ones. A call is matched by this number,
    // which tells overloads apart.
    int params = 0;
    int textIndex = -1;   // the parameter that carries the text, or -1 with
    QString text;         // a fixed text whose context a caller gives
    QString context;      // fixed context, or
    int contextIndex = -1; // the parameter that carries it
};

// owner is the name before "::" in an out-of-class definition and empty otherwise. params holds
// one element per parameter, so its index is also the argument's position in a call.
struct SFunction {
    QString owner, name, file, body;
    QStringList params; // names of the `const char*` parameters; empty for others
    qsizetype at = 0;
};

std::vector<SFunction> Functions(const SFile& f)
{
    // Matches a definition up to its opening brace, optionally with const and override. Parameter
    // lists that contain brackets themselves do not match.
    static const QRegularExpression def(
        QStringLiteral(R"re((?:\b(\w+)::)?\b(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?(?:override\s*)?\{)re"));
    static const QRegularExpression charParam(QStringLiteral(R"re(^const\s+char\s*\*\s*(\w+)\s*(?:=.*)?$)re"));
    static const QStringList keywords = {"if", "for", "while", "switch", "catch", "return"};
    std::vector<SFunction> out;
    for (auto it = def.globalMatch(f.text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // `if (...) {` has the same shape as a definition, hence the keyword list. Without "char"
        // in the parameter list there can be no `const char*` parameter to follow.
        if (keywords.contains(m.captured(2)) || !m.captured(3).contains(QLatin1String("char")))
            continue;
        const qsizetype open = m.capturedEnd() - 1, close = MatchClose(f.text, open);
        if (close < 0)
            continue;
        SFunction fn{m.captured(1), m.captured(2), f.path, f.text.mid(open, close - open + 1), {}, m.capturedStart()};
        // (const char* text, int n) gives "text" and an empty string. The empty element holds the
        // place, so that later positions stay right.
        for (const QString& p : m.captured(3).split(',')) {
            const QRegularExpressionMatch pm = charParam.match(p.trimmed());
            fn.params << (pm.hasMatch() ? pm.captured(1) : QString());
        }
        out.push_back(fn);
    }
    return out;
}

// The text a named constant or variable holds at `before` in `file`: its last
// assignment there, else the one value all sources give that name. Null when unknown.
std::optional<QString> ConstantText(const std::vector<SFile>& files, const SFile& file, const QString& name,
                                    qsizetype before)
{
    // Looks for the last part of a qualified name, so Texts::kMain finds kMain = "..." and kMain[]
    // = "...".
    const QRegularExpression constant(QStringLiteral(R"re(\b%1\s*(?:\[\s*\])?\s*=\s*"([^"]*)")re")
                                          .arg(QRegularExpression::escape(name.section(QLatin1String("::"), -1))));
    QStringList values;
    for (auto it = constant.globalMatch(file.text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Each earlier assignment replaces the one before it, so the last one ahead of `before`
        // remains. Assignments further down are ignored here.
        if (m.capturedStart() < before)
            values = QStringList{m.captured(1)};
    }
    for (size_t n = 0; n < files.size() && values.isEmpty(); ++n)
        for (auto it = constant.globalMatch(files[n].text); it.hasNext();)
            values << it.next().captured(1);
    values.removeDuplicates();
    // No value and several different values both mean unknown; guessing would file the text under
    // a wrong context.
    if (values.size() != 1)
        return std::nullopt;
    return values[0];
}

QString ClassContext(const std::vector<SClass>& all, const QString& name, bool* known)
{
    // A class of that name without a context is passed over, so it does not hide another of the
    // same name that has one. The first match in file order wins; `known` is written in either
    // case and must not be null.
    for (const SClass& c : all)
        if (c.name == name && !c.context.isEmpty()) {
            *known = true;
            return c.context;
        }
    *known = false;
    return QString();
}

// The folder and base name a header's companions share: "a/b/x.h" -> "a/b/x".
QString Stem(const QString& path) { return path.left(path.lastIndexOf('.')); }

bool IsCompanion(const QString& header, const QString& file)
{
    // For "a/x.h" the companions are "a/x.cpp" and "a/x_dialog.cpp", but not "a/xy.cpp". The
    // header is not its own companion, so callers test for equality themselves.
    const QString stem = Stem(header);
    return file != header && (Stem(file) == stem || file.startsWith(stem + '_'));
}

} // namespace

std::vector<SFile> ReadSources(const QString& folder)
{
    std::vector<SFile> out;
    const QDir root(folder);
    QDirIterator it(folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // A file that does not open is left out without a message. Paths are stored relative to
        // the folder, the form in which ScanWrappers() looks up #include names.
        if (f.open(QIODevice::ReadOnly))
            out.push_back({root.relativeFilePath(f.fileName()), QString::fromUtf8(f.readAll())});
    }
    // The directory iterator promises no order. Sorting gives the same order of wrappers, texts
    // and problems on each run.
    std::sort(out.begin(), out.end(), [](const SFile& a, const SFile& b) { return a.path < b.path; });
    return out;
}

SWrapperScan ScanWrappers(const std::vector<SFile>& files)
{
    SWrapperScan scan;
    std::vector<SClass> classes;
    // classesOf[i] belongs to files[i] and serves to find the class around a position; the flat
    // list serves to look up a class by name across files.
    std::vector<std::vector<SClass>> classesOf;
    for (const SFile& f : files) {
        classesOf.push_back(Classes(f.text));
        classes.insert(classes.end(), classesOf.back().begin(), classesOf.back().end());
    }
    std::vector<SFunction> functions;
    // Runs parallel to functions: fileOf[k] is the index of the file that holds functions[k].
    std::vector<size_t> fileOf;
    for (size_t i = 0; i < files.size(); ++i)
        for (SFunction& fn : Functions(files[i])) {
            functions.push_back(fn);
            fileOf.push_back(i);
        }

    // Wrappers, found again until a pass finds no new one: a wrapper may call another.
    std::vector<SWrapper> wrappers;
    // Without this check each pass would add the same wrappers again and the loop below would not
    // end. Index -1 with a text stands for the fixed-text kind, of which one function may have
    // several.
    auto known = [&](const SFunction& fn, int index, const QString& text = QString()) {
        for (const SWrapper& w : wrappers)
            if (w.name == fn.name && w.file == fn.file && w.textIndex == index && w.text == text)
                return true;
        return false;
    };
    // The calls of `inner` in `body` with their arguments, when their count fits.
    auto callsOf = [](const SWrapper& inner, const QString& body) {
        std::vector<QStringList> out;
        const QRegularExpression call(QStringLiteral(R"re(\b%1\s*\()re").arg(inner.name));
        for (auto it = call.globalMatch(body); it.hasNext();) {
            const qsizetype open = it.next().capturedEnd() - 1, close = MatchClose(body, open);
            // An unclosed call becomes an empty list. A wrapper has at least one parameter, so the
            // count test drops it.
            const QStringList args = close < 0 ? QStringList() : SplitArgs(body, open, close);
            if (args.size() == inner.params)
                out.push_back(args);
        }
        return out;
    };
    // If B calls A and stands before it, the first pass finds A after B was looked at, the second
    // finds B, and a third without a find ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t k = 0; k < functions.size(); ++k) {
            const SFunction& fn = functions[k];
            const SFile& file = files[fileOf[k]];
            for (int i = 0; i < fn.params.size(); ++i) {
                const QString p = fn.params[i];
                if (p.isEmpty() || known(fn, i))
                    continue;
                // The parameter has to be a whole argument, followed by a comma or a closing
                // bracket; an expression built from it does not count.
                const QString arg = QStringLiteral(R"re(\s*%1\s*[,)])re").arg(p);
                SWrapper w{fn.name, fn.file, int(fn.params.size()), i, QString(), QString(), -1};
                bool found = false;
                QString problem;
                const QRegularExpressionMatch tm =
                    QRegularExpression(QStringLiteral(R"re(\btranslate\(\s*([^,()]+?)\s*,)re") + arg).match(fn.body);
                const QRegularExpressionMatch qm = QRegularExpression(QStringLiteral(R"re(\b(\w+)::tr\()re") + arg).match(fn.body);
                const QRegularExpressionMatch pm =
                    QRegularExpression(QStringLiteral(R"re((?<![\w:.>])tr\()re") + arg).match(fn.body);
                if (tm.hasMatch()) {
                    found = true;
                    const QString e = tm.captured(1);
                    // The context may be a literal, a parameter that the caller fills, or a named
                    // constant. Just the constant can stay unknown and become a problem.
                    if (const auto lit = Literal(e)) {
                        w.context = *lit;
                    } else if (fn.params.contains(e)) {
                        w.contextIndex = int(fn.params.indexOf(e));
                    } else {
                        const auto value = ConstantText(files, file, e, fn.at);
                        if (value)
                            w.context = *value;
                        else
                            problem = "translate() with the context " + e;
                    }
                } else if (qm.hasMatch() || pm.hasMatch()) {
                    found = true;
                    // The class comes from the call (X::tr), else from the definition (X::f), else
                    // from the class body around the function. Classes are listed by position, so
                    // for nested ones the last hit is the innermost.
                    QString owner = qm.hasMatch() ? qm.captured(1) : fn.owner;
                    if (owner.isEmpty())
                        for (const SClass& c : classesOf[fileOf[k]])
                            if (c.begin < fn.at && fn.at < c.end)
                                owner = c.name;
                    bool ok = false;
                    // Base classes are not searched: a class without its own context is reported,
                    // not given an inherited one.
                    w.context = ClassContext(classes, owner, &ok);
                    if (!ok)
                        problem = "tr() of " + (owner.isEmpty() ? QStringLiteral("no class") : owner) +
                                  ", which declares no translation context";
                } else {
                    // Handed on to a wrapper of the same file.
                    for (const SWrapper& inner : wrappers) {
                        // Wrappers of the same name are left out, which also excludes the function
                        // itself. Those with a fixed text have no text parameter and are handled
                        // further down.
                        if (inner.file != fn.file || inner.name == fn.name || inner.textIndex < 0)
                            continue;
                        for (const QStringList& args : callsOf(inner, fn.body)) {
                            if (found || args[inner.textIndex] != p)
                                continue;
                            found = true;
                            w.context = inner.context;
                            // If Say(c, t) takes its context from c, then a function calling
                            // Say("Main", t) gets the fixed context Main. One that passes its own
                            // parameter as c keeps the choice open for its callers.
                            if (inner.contextIndex >= 0) {
                                const QString e = args[inner.contextIndex];
                                if (const auto lit = Literal(e))
                                    w.context = *lit;
                                else if (fn.params.contains(e))
                                    w.contextIndex = int(fn.params.indexOf(e));
                                else
                                    problem = "context " + e + " handed to " + inner.name;
                            }
                        }
                        if (found)
                            break;
                    }
                }
                if (!found)
                    continue;
                if (!problem.isEmpty()) {
                    // The function does not become a wrapper, so later passes meet it again and
                    // add the same line; the duplicates are removed at the end.
                    scan.problems << fn.name + " (" + fn.file + "): " + problem;
                    continue;
                }
                wrappers.push_back(w);
                scan.wrappers << fn.name + " (" + fn.file + "): " +
                                     (w.contextIndex >= 0 ? "context argument " + QString::number(w.contextIndex)
                                                          : w.context);
                grew = true;
            }
            // Fixed texts handed on with a context this function's caller gives.
            for (size_t n = 0; n < wrappers.size(); ++n) {
                // A copy, not a reference: the push_back below may move the vector's elements. The
                // index loop also reaches wrappers added on the way.
                const SWrapper inner = wrappers[n];
                if (inner.file != fn.file || inner.name == fn.name || inner.contextIndex < 0)
                    continue;
                for (const QStringList& args : callsOf(inner, fn.body)) {
                    // Parameters of other types are empty strings in params, so an empty argument
                    // would match one of them without this test.
                    const int j = args[inner.contextIndex].isEmpty() ? -1 : int(fn.params.indexOf(args[inner.contextIndex]));
                    const auto text = inner.textIndex >= 0 ? Literal(args[inner.textIndex]) : std::optional(inner.text);
                    if (j < 0 || !text || known(fn, -1, *text))
                        continue;
                    // A function Title(c) that calls Say(c, "Open") is stored with the text Open
                    // and context index 0; a call Title("Main") then yields Open in the context
                    // Main.
                    wrappers.push_back({fn.name, fn.file, int(fn.params.size()), -1, *text, QString(), j});
                    scan.wrappers << fn.name + " (" + fn.file + "): \"" + *text + "\", context argument " +
                                         QString::number(j);
                    grew = true;
                }
            }
        }
    }

    // The wrappers a file sees: its own, else those beside a header it includes that names them.
    static const QRegularExpression include(QStringLiteral(R"re(#\s*include\s*"([^"]+)")re"));
    // The pointers stay valid because `files` is not changed during the scan.
    QMap<QString, const SFile*> byPath;
    for (const SFile& f : files)
        byPath[f.path] = &f;
    for (const SFile& f : files) {
        // The project headers the file reads, directly or through other headers.
        QStringList headers;
        std::vector<const SFile*> pending{&f};
        while (!pending.empty()) {
            const SFile* at = pending.back();
            pending.pop_back();
            for (auto it = include.globalMatch(at->text); it.hasNext();) {
                const QString h = it.next().captured(1);
                // Just includes spelled as a scanned path are followed. The second test also ends
                // include cycles, since each header is queued once.
                if (byPath.contains(h) && !headers.contains(h)) {
                    headers << h;
                    pending.push_back(byPath[h]);
                }
            }
        }
        QMap<QString, std::vector<const SWrapper*>> visible;
        for (const SWrapper& w : wrappers)
            if (w.file == f.path)
                visible[w.name].push_back(&w);
        for (const SWrapper& w : wrappers) {
            // A wrapper defined in the file itself hides those of the same name from elsewhere.
            if (w.file == f.path || (visible.contains(w.name) && visible[w.name].front()->file == f.path))
                continue;
            for (const QString& h : headers) {
                // A wrapper in a source file is seen through its header: one in "a/x_dialog.cpp"
                // counts where "a/x.h" is included and names it before a bracket. The break keeps
                // it from being added once per matching header.
                if ((IsCompanion(h, w.file) || h == w.file) &&
                    QRegularExpression(QStringLiteral(R"re(\b%1\s*\()re").arg(w.name)).match(byPath[h]->text).hasMatch()) {
                    visible[w.name].push_back(&w);
                    break;
                }
            }
        }
        for (auto v = visible.cbegin(); v != visible.cend(); ++v) {
            // Calls on an object with "." or "->" are left out, qualified names such as Ns::Name(
            // are taken.
            const QRegularExpression call(QStringLiteral(R"re((?<![\w.>])(?:\w+::)*%1\s*\()re").arg(v.key()));
            for (auto it = call.globalMatch(f.text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const qsizetype open = m.capturedEnd() - 1, close = MatchClose(f.text, open);
                if (close < 0)
                    continue;
                const QStringList args = SplitArgs(f.text, open, close);
                const int line = int(f.text.left(m.capturedStart()).count('\n')) + 1;
                // One name may stand for several wrappers, overloads or several fixed texts, and a
                // call adds an entry for each that fits.
                for (const SWrapper* w : v.value()) {
                    if (args.size() != w->params)
                        continue;
                    const auto text = w->textIndex >= 0 ? Literal(args[w->textIndex]) : std::optional(w->text);
                    // The pattern also hits the definition and calls that pass a variable on; they
                    // have no literal here, or none as context below, and drop out.
                    if (!text)
                        continue;
                    QString context = w->context;
                    if (w->contextIndex >= 0) {
                        const auto c = Literal(args[w->contextIndex]);
                        if (!c)
                            continue;
                        context = *c;
                    }
                    scan.texts.push_back({context, *text, f.path + ":" + QString::number(line)});
                }
            }
        }
    }
    // translate() with a named context and a literal text, which lupdate passes over.
    static const QRegularExpression named(QStringLiteral(R"re(\btranslate\(\s*([A-Za-z_][\w:]*)\s*,)re"));
    for (const SFile& f : files) {
        for (auto it = named.globalMatch(f.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype open = f.text.indexOf('(', m.capturedStart()), close = MatchClose(f.text, open);
            const QStringList args = close < 0 ? QStringList() : SplitArgs(f.text, open, close);
            // Inside a wrapper the second argument is a parameter and not a literal, so its own
            // translate() call is not recorded here.
            const auto text = args.size() >= 2 ? Literal(args[1]) : std::nullopt;
            if (!text)
                continue;
            const QString where = f.path + ":" + QString::number(f.text.left(m.capturedStart()).count('\n') + 1);
            // The constant is looked up as it stands before the call. An unknown one is reported,
            // since the text would otherwise go missing unnoticed.
            if (const auto context = ConstantText(files, f, m.captured(1), m.capturedStart()))
                scan.texts.push_back({*context, *text, where});
            else
                scan.problems << where + ": translate() with the context " + m.captured(1);
        }
    }
    scan.problems.removeDuplicates();
    return scan;
}

SLupdate RunLupdate(const QString& folder)
{
    SLupdate out;
    const QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lupdate";
    // Removed with its contents on return, so the .ts file has to be read before then.
    QTemporaryDir dir;
    const QString ts = dir.path() + "/extracted.ts";
    QProcess p;
    p.start(lupdate, {"-recursive", folder, "-locations", "absolute", "-no-obsolete", "-ts", ts});
    // waitForFinished() also returns false when the program could not be started, so a missing
    // lupdate ends here too. The limit is 300000 ms, five minutes.
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        out.error = lupdate + " did not run: " + p.errorString() + "\n" + QString::fromUtf8(p.readAllStandardError());
        return out;
    }
    const QString log = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    // Both output streams are searched together. A line with ": " counts as a warning unless it
    // begins like one of the progress messages.
    for (const QString& line : log.split('\n', Qt::SkipEmptyParts))
        if (line.contains(QLatin1String(": ")) && !line.startsWith(QLatin1String("Updating")) &&
            !line.trimmed().startsWith(QLatin1String("Found")) && !line.startsWith(QLatin1String("Scanning")))
            out.warnings << line;

    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = "lupdate wrote no " + ts;
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context, source, where;
    // A context's name comes before its messages, so `context` holds for each message until the
    // next name is read.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() && !xml.isEndElement())
            continue;
        const QStringView name = xml.name();
        if (xml.isStartElement() && name == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.isStartElement() && name == QLatin1String("message"))
            source.clear(), where.clear();
        else if (xml.isStartElement() && name == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.isStartElement() && name == QLatin1String("location") && where.isEmpty())
            where = QDir(folder).relativeFilePath(QDir::cleanPath(
                        QDir(dir.path()).absoluteFilePath(xml.attributes().value("filename").toString()))) +
                    ":" + xml.attributes().value("line").toString();
        else if (xml.isEndElement() && name == QLatin1String("message"))
            out.texts.push_back({context, source, where});
    }
    // Texts read before the error stay in the result, so a caller has to look at `error` before
    // relying on the list.
    if (xml.hasError())
        out.error = "lupdate's file does not read: " + xml.errorString();
    return out;
}

} // namespace TranslationScan
