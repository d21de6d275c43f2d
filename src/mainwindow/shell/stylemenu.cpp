// The style submenu's entries and what choosing one stores; texts are translated
// in the main window's context, where the menu's other texts are.
#include "mainwindow/shell/stylemenu.h"

#include "mainwindow/shell/interfacestyle.h"

#include <QAction>
#include <algorithm>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <utility>

namespace Shell {

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }
} // namespace

CStyleMenu::CStyleMenu(CInterfaceStyle& style, FreePicker picker, QObject* parent)
    : QObject(parent), m_Style(style), m_Picker(std::move(picker))
{
}

void CStyleMenu::Attach(QMenu* menu, QAction* freeEntry, const std::array<QAction*, 7>& builtIn,
                        const std::array<QAction*, 3>& fontSizes)
{
    m_pMenu = menu;
    m_pFree = freeEntry;
    m_BuiltIn = builtIn;
    m_FontSizes = fontSizes;
    // Slot 0 holds the free entry, slots 1 to 7 the built-in styles and slots 8 to 10 the font
    // sizes. The length 11 and the offsets 1 and 8 must change together with the sizes of the two
    // array parameters.
    QAction* entries[11] = {freeEntry};
    std::copy(builtIn.begin(), builtIn.end(), entries + 1);
    std::copy(fontSizes.begin(), fontSizes.end(), entries + 8);
    // Each lambda keeps its own entry pointer, so one slot can tell the entries apart. triggered()
    // is not emitted by setChecked(), so refreshing the check marks cannot start another choice.
    for (QAction* entry : entries)
        connect(entry, &QAction::triggered, this, [this, entry] { styleSheetActClicked(entry); });
    setStyleCodeMenuActTextIcon();
}

void CStyleMenu::setStyleCodeMenuActTextIcon()
{
    struct SEntry {
        int code;
        const char* text;
        const char* icon;
        QAction* action;
    };
    const SEntry entries[] = {
        {0, "StyleSheet 1", "StyleSheet1", m_BuiltIn[0]}, {1, "StyleSheet 2", "StyleSheet2", m_BuiltIn[1]},
        {2, "StyleSheet 3", "StyleSheet3", m_BuiltIn[2]}, {3, "StyleSheet 4", "StyleSheet4", m_BuiltIn[3]},
        {4, "StyleSheet 5", "StyleSheet5", m_BuiltIn[4]}, {5, "StyleSheet 6", "StyleSheet6", m_BuiltIn[5]},
        {6, "StyleSheet 7", "StyleSheet7", m_BuiltIn[6]}, {99, "StyleSheet free", "StyleSheetFree", m_pFree},
    };
    // A code found in no row leaves the title and icon as they were and unchecks every entry of
    // the table. With code 2 the third built-in entry is checked and its text stands in brackets
    // in the title.
    const int current = m_Style.Current().code;
    for (const SEntry& e : entries) {
        if (e.code == current && m_pMenu != nullptr) {
            m_pMenu->setTitle(Tr("Styles...") + " (" + Tr(e.text) + ")");
            m_pMenu->setIcon(QIcon::fromTheme(e.icon, QIcon()));
        }
        if (e.action != nullptr)
            e.action->setChecked(e.code == current);
    }
}

void CStyleMenu::styleSheetActClicked(QAction* entry)
{
    // The stored values are read before anything is written, because the comparison at the end
    // needs them. What an entry does not touch is stored again as it was.
    const int oldCode = m_Style.StyleCodeFromFolderSettings();
    const int oldColour = m_Style.StyleColorFromFolderSettings();
    const bool oldBorder = m_Style.StyleBorderFromFolderSettings();
    const int oldFontSize = m_Style.StyleFontSizeFromFolderSettings();
    int code = oldCode, colour = oldColour, fontSize = oldFontSize;
    bool border = oldBorder;

    // A built-in style brings back the colour and border remembered for it; the font size stays.
    for (int i = 0; i < 7; ++i)
        if (entry == m_BuiltIn[size_t(i)]) {
            code = i;
            colour = CInterfaceStyle::RememberedColour(i);
            border = CInterfaceStyle::RememberedBorder(i);
        }
    // A font size keeps style and colour but forces the border on. If the stored border was off,
    // even choosing the stored size again counts as a change.
    for (int i = 0; i < 3; ++i)
        if (entry == m_FontSizes[size_t(i)]) {
            fontSize = i;
            border = true;
        }
    // The picker starts from the stored colour and border and overwrites both. Only a differing
    // answer switches to code 99, so with style 3 stored an unchanged answer keeps style 3.
    if (entry == m_pFree && m_Picker) {
        m_Picker(colour, border);
        if (colour != oldColour || border != oldBorder)
            code = 99;
    }

    m_Style.StyleCodeToFolderSettings(code, colour, border, fontSize);
    // Unchanged, the entry has still toggled its own check mark.
    setStyleCodeMenuActTextIcon();
    if (code == oldCode && colour == oldColour && border == oldBorder && fontSize == oldFontSize)
        return;
    // Emitted after storing, so whoever restyles on this signal finds the new choice already
    // written.
    emit m_Style.Changed();
}

} // namespace Shell
