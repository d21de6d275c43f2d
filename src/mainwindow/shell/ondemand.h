// A window of the main window that is built when it is first asked for.
//
// Tool windows hidden at start cost most of the main window's start-up, yet many
// are never opened in a session. The holder reads like the plain pointer it
// replaces (`->`, conversion to T*), and every such read goes through one
// accessor that builds the window on first use with its wiring. A read made
// while the window is being built (its constructor calling back into the main
// window) sees no window, as it did while the window was built at start.
// `Built()` asks without building, for code that only tidies up what exists.
#pragma once

#include <functional>
#include <utility>

template <class T> class OnDemand {
public:
    OnDemand() = default;
    OnDemand(const OnDemand&) = delete;
    OnDemand& operator=(const OnDemand&) = delete;

    // The builder: makes the window, names and wires it; called at most once.
    void SetBuilder(std::function<T*()> builder) { m_builder = std::move(builder); }

    // The window, built now when it does not exist yet.
    T* Get() const
    {
        if (m_pWindow == nullptr && m_builder && !m_bBuilding) {
            m_bBuilding = true;
            T* window = m_builder();
            m_bBuilding = false;
            if (m_pWindow == nullptr)
                m_pWindow = window;
        }
        return m_pWindow;
    }
    // The window if it has been built, without building it.
    T* Built() const { return m_pWindow; }

    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    std::function<T*()> m_builder;
    mutable T* m_pWindow = nullptr;
    mutable bool m_bBuilding = false;
};
