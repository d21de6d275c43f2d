// The style submenu of the view menu: seven built-in styles, the free colour
// and three font-size steps. Its check marks and title follow the current
// choice; an entry chosen stores the new choice in stylecode.ini and, when it
// differs from the stored one, lets the interface style tell the window's parts
// to restyle. The free colour is asked for through a picker the window provides.
#pragma once

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QMenu;

namespace Shell {

class CInterfaceStyle;

class CStyleMenu : public QObject {
    Q_OBJECT
public:
    // Asks for a free colour starting from `colour` and `border`; both hold the answer afterwards.
    using FreePicker = std::function<void(int& colour, bool& border)>;

    CStyleMenu(CInterfaceStyle& style, FreePicker picker, QObject* parent);

    // The menu and its entries, connected here; shows the current choice.
    void Attach(QMenu* menu, QAction* freeEntry, const std::array<QAction*, 7>& builtIn,
                const std::array<QAction*, 3>& fontSizes);
    // Title, icon and check marks for the current choice.
    void setStyleCodeMenuActTextIcon();
    // The entry `entry` was chosen.
    void styleSheetActClicked(QAction* entry);

private:
    CInterfaceStyle& m_Style;
    FreePicker m_Picker;
    QMenu* m_pMenu = nullptr;
    QAction* m_pFree = nullptr;
    std::array<QAction*, 7> m_BuiltIn{};
    std::array<QAction*, 3> m_FontSizes{};
};

} // namespace Shell
