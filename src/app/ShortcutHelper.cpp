// The keyboard shortcut registry.
#include "app/ShortcutHelper.h"
#include "pipeline/userfile.h"

#include <QSettings>
#include <QShortcut>
#include <QStringList>
#include <QWidget>
#include <iostream>

// Resolves a shortcut name to a key sequence through an INI file and records every non-empty
// result in a tree of categories and names. SetCategory has to come first, because a lookup
// without a category gives an empty sequence. The lookup by name and modifier reads the value,
// takes one of three parsing routes and passes the result to AddShortcutToList; CreateShortcut
// wraps that lookup for a widget. The query methods read only the recorded tree, so a configured
// name that nobody has looked up yet counts as zero. Without a settings object every lookup is
// empty.
CShortcutHelper::CShortcutHelper(const QString& filePath)
    // A file QSettings must not read (FIFO, device, oversized) gives no shortcuts.
    : m_pSettings(UserFile::IniUsable(filePath) ? new QSettings(filePath, QSettings::IniFormat) : nullptr)
{
}

CShortcutHelper::~CShortcutHelper()
{
    // The tree holds raw pointers that this object owns, so it is freed here. Shortcuts made by
    // CreateShortcut belong to their parent widgets and are not touched.
    DestroyShortcutList();
    delete m_pSettings;
}

void CShortcutHelper::SetCategory(const QString& category) { m_strCategory = category; }

// Expects the name without its "QKeySequence::" prefix and compares it whole and case-sensitively.
// UnknownKey is the answer for a name outside the table, and GetShortcut tests for it.
QKeySequence::StandardKey CShortcutHelper::TranslateStandardKey(const QString& name)
{
    struct Entry {
        const char* name;
        QKeySequence::StandardKey key;
    };
    static const Entry table[] = {
        {"HelpContents", QKeySequence::HelpContents}, {"WhatsThis", QKeySequence::WhatsThis},
        {"Open", QKeySequence::Open}, {"Close", QKeySequence::Close}, {"Save", QKeySequence::Save},
        {"New", QKeySequence::New}, {"Delete", QKeySequence::Delete}, {"Cut", QKeySequence::Cut},
        {"Copy", QKeySequence::Copy}, {"Paste", QKeySequence::Paste}, {"Undo", QKeySequence::Undo},
        {"Redo", QKeySequence::Redo}, {"Back", QKeySequence::Back}, {"Forward", QKeySequence::Forward},
        {"Refresh", QKeySequence::Refresh}, {"ZoomIn", QKeySequence::ZoomIn}, {"ZoomOut", QKeySequence::ZoomOut},
        {"Print", QKeySequence::Print}, {"AddTab", QKeySequence::AddTab}, {"NextChild", QKeySequence::NextChild},
        {"PreviousChild", QKeySequence::PreviousChild}, {"Find", QKeySequence::Find},
        {"FindNext", QKeySequence::FindNext}, {"FindPrevious", QKeySequence::FindPrevious},
        {"Replace", QKeySequence::Replace}, {"SelectAll", QKeySequence::SelectAll}, {"Bold", QKeySequence::Bold},
        {"Italic", QKeySequence::Italic}, {"Underline", QKeySequence::Underline},
        {"MoveToNextChar", QKeySequence::MoveToNextChar}, {"MoveToPreviousChar", QKeySequence::MoveToPreviousChar},
        {"MoveToNextWord", QKeySequence::MoveToNextWord}, {"MoveToPreviousWord", QKeySequence::MoveToPreviousWord},
        {"MoveToNextLine", QKeySequence::MoveToNextLine}, {"MoveToPreviousLine", QKeySequence::MoveToPreviousLine},
        {"MoveToNextPage", QKeySequence::MoveToNextPage}, {"MoveToPreviousPage", QKeySequence::MoveToPreviousPage},
        {"MoveToStartOfLine", QKeySequence::MoveToStartOfLine}, {"MoveToEndOfLine", QKeySequence::MoveToEndOfLine},
        {"MoveToStartOfBlock", QKeySequence::MoveToStartOfBlock},
        {"MoveToEndOfBlock", QKeySequence::MoveToEndOfBlock},
        {"MoveToStartOfDocument", QKeySequence::MoveToStartOfDocument},
        {"MoveToEndOfDocument", QKeySequence::MoveToEndOfDocument},
        {"SelectNextChar", QKeySequence::SelectNextChar}, {"SelectPreviousChar", QKeySequence::SelectPreviousChar},
        {"SelectNextWord", QKeySequence::SelectNextWord}, {"SelectPreviousWord", QKeySequence::SelectPreviousWord},
        {"SelectNextLine", QKeySequence::SelectNextLine}, {"SelectPreviousLine", QKeySequence::SelectPreviousLine},
        {"SelectNextPage", QKeySequence::SelectNextPage}, {"SelectPreviousPage", QKeySequence::SelectPreviousPage},
        {"SelectStartOfLine", QKeySequence::SelectStartOfLine}, {"SelectEndOfLine", QKeySequence::SelectEndOfLine},
        {"SelectStartOfBlock", QKeySequence::SelectStartOfBlock},
        {"SelectEndOfBlock", QKeySequence::SelectEndOfBlock},
        {"SelectStartOfDocument", QKeySequence::SelectStartOfDocument},
        {"SelectEndOfDocument", QKeySequence::SelectEndOfDocument},
        {"DeleteStartOfWord", QKeySequence::DeleteStartOfWord}, {"DeleteEndOfWord", QKeySequence::DeleteEndOfWord},
        {"DeleteEndOfLine", QKeySequence::DeleteEndOfLine},
        {"InsertParagraphSeparator", QKeySequence::InsertParagraphSeparator},
        {"InsertLineSeparator", QKeySequence::InsertLineSeparator}, {"SaveAs", QKeySequence::SaveAs},
        {"Preferences", QKeySequence::Preferences}, {"Quit", QKeySequence::Quit},
    };
    for (const Entry& e : table)
        if (name == QLatin1String(e.name))
            return e.key;
    return QKeySequence::UnknownKey;
}

// The name keeps its "Key_" part: "Qt::Key_Left" arrives as "Key_Left". A name outside the table
// gives 0, which GetShortcut treats as no key.
int CShortcutHelper::TranslateKey(const QString& name)
{
    struct Entry {
        const char* name;
        int key;
    };
    static const Entry table[] = {
        {"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
        {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
        {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
    };
    for (const Entry& e : table)
        if (name == QLatin1String(e.name))
            return e.key;
    return 0;
}

// Needs a settings object; GetShortcut has tested that before it calls. Example: an unquoted
// "Ctrl+," is read as the list "Ctrl+" and "", and the join restores "Ctrl+,".
QString CShortcutHelper::ReadValue(const QString& key) const
{
    const QVariant v = m_pSettings->value(key);
    // An unquoted value with commas comes back as a list: put the commas back.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

// Every early return leaves the list untouched, so only names with a configured value can be
// recorded.
QKeySequence CShortcutHelper::GetShortcut(const QString& name, EModifier modifier)
{
    QKeySequence result;
    if (m_strCategory.isEmpty() || m_pSettings == nullptr)
        return result;
    // Category "Other" and name "zoomIn" give "Other/zoomIn", the entry zoomIn in the section
    // [Other]. The two-argument arg() fills both places in one pass, so a percent sign in the
    // category is not taken for a placeholder.
    const QString key = QString("%1/%2").arg(m_strCategory, name);
    if (!m_pSettings->contains(key))
        return result;
    const QString value = ReadValue(key);
    if (value.isEmpty())
        return result;

    // The 14 is the length of the prefix and has to match it in both calls: "QKeySequence::Copy"
    // leaves "Copy".
    if (value.left(14) == QLatin1String("QKeySequence::")) {
        const QKeySequence::StandardKey sk = TranslateStandardKey(value.mid(14));
        // The bindings depend on the platform and may be empty; the first one is the primary
        // binding. The modifier plays no part on this route.
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(sk);
        if (sk != QKeySequence::UnknownKey && !bindings.isEmpty())
            result = bindings.first();
    } else {
        int code = 0;
        if (value.left(4) == QLatin1String("Qt::")) {
            code = TranslateKey(value.mid(4));
        } else {
            // Only the first chord counts: "Ctrl+K,Ctrl+C" is reduced to Ctrl+K. The empty test
            // comes first because an empty sequence has no element 0.
            const QKeySequence parsed(value);
            code = parsed.isEmpty() ? 0 : parsed[0].toCombined();
        }
        // Modifiers are flags: Shift on a key that already has Shift stays Shift.
        const int combined = code | modifier;
        // Example: "Ctrl+K" gives 0x0400004B, and with eShift the result is 0x0600004B,
        // Ctrl+Shift+K. Zero means neither key nor modifier, and the result stays empty.
        if (combined != 0)
            result = QKeySequence(combined);
    }
    // May be called with an empty result, since AddShortcutToList drops it.
    AddShortcutToList(name, result);
    return result;
}

// The parent widget owns the new object. Callers have to expect null, and the sequence is already
// recorded by the time the object is built.
QShortcut* CShortcutHelper::CreateShortcut(QWidget* parent, const QString& name, EModifier modifier)
{
    const QKeySequence seq = GetShortcut(name, modifier);
    if (seq.isEmpty())
        return nullptr;
    auto* shortcut = new QShortcut(seq, parent);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

// The returned pointer stays owned by the list and is valid until DestroyShortcutList runs.
CShortcutHelper::SCategoryEntry* CShortcutHelper::FindCategory(const QString& category) const
{
    for (SCategoryEntry* c : m_Categories)
        if (c->strName == category)
            return c;
    return nullptr;
}

// Accepts a null category, so the result of FindCategory can be passed on without a test of its
// own.
CShortcutHelper::SKeyEntry* CShortcutHelper::FindKey(const SCategoryEntry* category, const QString& name)
{
    if (category == nullptr)
        return nullptr;
    for (SKeyEntry* k : category->keys)
        if (k->strName == name)
            return k;
    return nullptr;
}

// Creates the category and the name on first use, so both keep the order in which they were first
// looked up.
void CShortcutHelper::AddShortcutToList(const QString& name, const QKeySequence& sequence)
{
    if (m_strCategory.isEmpty() || name.isEmpty() || sequence.isEmpty())
        return;
    SCategoryEntry* category = FindCategory(m_strCategory);
    if (category == nullptr) {
        category = new SCategoryEntry{m_strCategory, {}};
        m_Categories.append(category);
    }
    SKeyEntry* key = FindKey(category, name);
    if (key == nullptr) {
        key = new SKeyEntry{name, {}};
        category->keys.append(key);
    }
    // Looking up a name again with the same modifier adds nothing. Another modifier can give a
    // second sequence, which is why each name holds a list.
    if (!key->sequences.contains(sequence))
        key->sequences.append(sequence);
}

// The keys go before the category that holds them, and the final clear leaves no dangling pointers
// behind.
void CShortcutHelper::DestroyShortcutList()
{
    for (SCategoryEntry* c : m_Categories) {
        qDeleteAll(c->keys);
        delete c;
    }
    m_Categories.clear();
}

int CShortcutHelper::GetNumberOfShortcuts(const QString& category, const QString& name) const
{
    const SKeyEntry* key = FindKey(FindCategory(category), name);
    return key == nullptr ? 0 : int(key->sequences.size());
}

// The index counts from 0 up to GetNumberOfShortcuts minus 1, in the order of recording; any other
// index or an unknown name gives an empty sequence.
QKeySequence CShortcutHelper::GetShortcut(const QString& category, const QString& name, int index) const
{
    const SKeyEntry* key = FindKey(FindCategory(category), name);
    if (key == nullptr || index < 0 || index >= key->sequences.size())
        return QKeySequence();
    return key->sequences.at(index);
}

void CShortcutHelper::PrintShortcutList() const
{
    std::cout << std::endl << "List of registered shortcuts" << std::endl;
    for (const SCategoryEntry* c : m_Categories) {
        std::cout << std::endl << c->strName.toStdString() << std::endl;
        for (const SKeyEntry* k : c->keys) {
            std::cout << "  " << k->strName.toStdString() << std::endl;
            for (const QKeySequence& s : k->sequences)
                std::cout << "    " << s.toString(QKeySequence::PortableText).toStdString() << std::endl;
        }
    }
    std::cout << std::endl;
}
