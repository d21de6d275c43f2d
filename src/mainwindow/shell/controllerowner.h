// The main window's controllers live in child objects of the window: each child
// owns one controller together with the host it talks through (built from the
// window, or from the parts the window hands over) and, where the controller needs one, a further part such as the
// documents' prompter. The child is made on first use, found again by its
// objectName and deleted with the window; the controller is built last and
// destroyed first.
#pragma once

#include <QObject>
#include <type_traits>
#include <utility>

namespace Shell {

// The further part of a controller that needs none.
struct SNoPart {};

template <class Host, class Controller, class Part = SNoPart>
class TControllerOwner : public QObject {
public:
    // The controller of the window's direct child `name`; made on first use, the
    // host from the window and the further part from partArgs.
    template <class Window, class... PartArgs>
    static Controller& Of(Window* window, const char* name, PartArgs&&... partArgs)
    {
        auto* owner = window->template findChild<TControllerOwner*>(name, Qt::FindDirectChildrenOnly);
        if (!owner)
            owner = new TControllerOwner(window, name, std::forward<PartArgs>(partArgs)...);
        return owner->m_Controller;
    }

    // The same with the host built from what `hostParts` returns (called once, when
    // the child is made) in place of the window.
    template <class Window, class HostParts, class... PartArgs>
    static Controller& OfParts(Window* window, const char* name, HostParts&& hostParts, PartArgs&&... partArgs)
    {
        auto* owner = window->template findChild<TControllerOwner*>(name, Qt::FindDirectChildrenOnly);
        if (!owner)
            owner = new TControllerOwner(window, name, SFromParts{}, hostParts(), std::forward<PartArgs>(partArgs)...);
        return owner->m_Controller;
    }

private:
    struct SFromParts {};

    template <class Window, class... PartArgs>
    TControllerOwner(Window* window, const char* name, PartArgs&&... partArgs)
        : QObject(window), m_Host(*window), m_Part(std::forward<PartArgs>(partArgs)...),
          m_Controller(MakeController(m_Host, m_Part))
    {
        setObjectName(name);
    }

    template <class Window, class Parts, class... PartArgs>
    TControllerOwner(Window* window, const char* name, SFromParts, Parts&& parts, PartArgs&&... partArgs)
        : QObject(window), m_Host(std::forward<Parts>(parts)), m_Part(std::forward<PartArgs>(partArgs)...),
          m_Controller(MakeController(m_Host, m_Part))
    {
        setObjectName(name);
    }

    static Controller MakeController(Host& host, [[maybe_unused]] Part& part)
    {
        if constexpr (std::is_same_v<Part, SNoPart>)
            return Controller(host);
        else
            return Controller(host, part);
    }

    Host m_Host;
    [[no_unique_address]] Part m_Part;
    Controller m_Controller;
};

} // namespace Shell
