// HDRDockModes: the post-processing dock's two editing modes and the open states
// of its collapsible groups. Finish mode shows only the denoise group; expert mode
// shows the catalogue, the chosen-operator group and, while the chain has
// operators, the parameter page stack. collapsibles.ini in the per-user folder
// keeps whether the "Post-Processing Filter" section and the magnifier are open.
// The dock builds the modes first (their buttons lead its title area) and hands
// over the parts they govern once those are built.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class HDRCollapsible;
class QBoxLayout;
class QGroupBox;
class QListWidget;
class QPushButton;

class HDRDockModes : public QObject {
    Q_OBJECT
public:
    // What the modes show and hide, and the two groups whose open states are kept.
    struct SParts {
        QWidget* tonemappingSection = nullptr;
        HDRCollapsible* postProcessSection = nullptr;
        HDRCollapsible* radarSection = nullptr;
        QWidget* chosenFilterGroup = nullptr;
        QListWidget* chosenFilterList = nullptr;
        QWidget* parameterStack = nullptr;
        // A tool-area group by its title; null when there is none.
        std::function<QGroupBox*(const QString&)> toolArea;
    };

    // Builds the two mode buttons, finish mode checked, in a row appended to `titleLayout`.
    HDRDockModes(QBoxLayout* titleLayout, QObject* parent);

    void SetParts(SParts parts) { m_parts = std::move(parts); }
    QPushButton* FinishModeButton() const { return m_pFinishModeButton; }
    QPushButton* ExpertModeButton() const { return m_pExpertModeButton; }
    bool IsExpert() const;

    // Shows and hides the parts as the checked mode button says.
    void SetupDockWidgetByMode();

    void SetInitialUserPath(const QString& path) { m_sUserPath = path; }
    const QString& UserPath() const { return m_sUserPath; }
    // Each group takes its state from collapsibles.ini where the file has it.
    void CollapsiblesFromSettings();
    void CollapsiblesToSettings();

public slots:
    void modeButtonClicked();
    void finishModeButtonClicked();

private:
    QPushButton* m_pFinishModeButton = nullptr;
    QPushButton* m_pExpertModeButton = nullptr;
    SParts m_parts;
    QString m_sUserPath;
};
