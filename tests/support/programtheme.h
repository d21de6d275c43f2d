// The program's icon theme made current for one test, as the main window
// installs it (app/icontheme.h); the previous search paths and theme come back
// afterwards.
#pragma once

#include <QIcon>
#include <QStringList>

#include "app/icontheme.h"

namespace testsupport {

class ProgramTheme {
public:
    ProgramTheme() : m_paths(QIcon::themeSearchPaths()), m_name(QIcon::themeName()) { IconTheme::Install(); }
    ~ProgramTheme()
    {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_name);
    }
    ProgramTheme(const ProgramTheme&) = delete;
    ProgramTheme& operator=(const ProgramTheme&) = delete;

private:
    QStringList m_paths;
    QString m_name;
};

} // namespace testsupport
