// Stand-ins for the docks and tool windows the main window owns whose own
// subsystems are not built yet. Each carries the class name, constructor,
// signals, slots and members the main window uses of it, and only as much
// behaviour as the window's own logic needs (visibility, check states, sizes,
// the information dock's text). Each class here is deleted, with its part of
// standins.cpp, by the change that builds the real window.
#pragma once

#include "app/project.h"
#include "views/hdrimagepreview.h"
#include "widgets/hdrdockwidget.h"

#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QTimer>

class CExposure;
class CExposureSeries;
class CPostProcessing;
class CShortcutHelper;
class QScrollArea;
class QTextBrowser;
class QToolBar;

// A modal tool window that is only created, shown and closed.
class HDRStandInDialog : public QDialog {
    Q_OBJECT
public:
    HDRStandInDialog(const QString& title, QWidget* parent);
};

// ---- Options dialog --------------------------------------------------------
class HDROptionsWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;
    // Set by the apply handler, cleared when the dialog is shown.
    bool m_bApplied = false;
    QCheckBox* m_pToolTipsCheckBox = nullptr;   // "ToolTips Aktivieren"
    QString m_strEditorNames[4];

protected:
    void showEvent(QShowEvent* e) override;
};
extern HDROptionsWindow* g_pOptionsWindow;

// ---- Exposure-series dock --------------------------------------------------
class HDRExposureDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void GetInfoText(QString& text) override;
    void SaveProject(QSettings&, const QString&) override {}
    void LoadProject(QSettings&, const QString&) override {}
    void ClearAllSelectedStates(CExposureSeries* series);
    void UpdateDisplay(CExposureSeries* series, bool refreshOnly);
    void resetLabelHighlights() {}
    void ResetPresetToIndex(int index) { m_iPresetIndex = index; }
    int m_iPresetIndex = 0;

signals:
    void activateExposure(CExposure*, bool);
    void syntheticExposure(CExposure*);
    void deleteExposure(CExposure*);
    void displayExposureColour(CExposure*);
    void displayExposureWeightmap(CExposure*);
    void globalWeightChanged(CExposure*, float);
    void synExposureValueChanged(CExposure*, float);
};

// ---- HDR operator dock -----------------------------------------------------
class HDROperatorDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDROperatorDockWidget() override;
    void GetInfoText(QString& text) override;
    void SaveProject(QSettings&, const QString&) override {}
    void LoadProject(QSettings&, const QString&) override {}
    QString GetKernelName() const { return QStringLiteral("MP_calcPixelHDRAverage"); }
    void GetParameterValues(float* values) const;
    void ResetAllValues() { ++m_iResetCount; }
    void UpdateHDRContrastLabel() { ++m_iContrastLabelUpdates; }
    void SetDynamicStylesheets();
    void SetOperatorStackedWidgetStylesheet();
    void SetDeGhostValuesFromRAWDevelopment() {}
    int m_iResetCount = 0;
    int m_iContrastLabelUpdates = 0;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();
};
extern HDROperatorDockWidget* g_pHDROperatorDockWidget;

// ---- EXIF and histogram docks ----------------------------------------------
class HDRExifDockwidget : public QDockWidget {
    Q_OBJECT
public:
    HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void UpdateExif(CExposure*) {}

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
};

class HDRHistogramDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void SetPixmap(const QPixmap& pixmap) { m_pPicture->setPixmap(pixmap); }
    QCheckBox* m_pLuminance = nullptr;   // "Luminanz"
    QCheckBox* m_pRed = nullptr;         // "R"
    QCheckBox* m_pGreen = nullptr;       // "G"
    QCheckBox* m_pBlue = nullptr;        // "B"
    QCheckBox* m_pCumulative = nullptr;  // "kumulativ"
    QLabel* m_pPicture = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
};

// ---- Presets dock ------------------------------------------------------------
class HDRPresetGroupBox;
class HDRPresetsDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~HDRPresetsDockWidget() override;
    void GetInfoText(QString& text) override;
    void SaveProject(QSettings&, const QString&) override {}
    void LoadProject(QSettings&, const QString&) override {}
    void CreateAllPreviews(bool selectedFirst);
    void StopAllPreviews() { m_Timer.stop(); }
    void SetDynamicStyleSheets() {}
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const { return nullptr; }
    void resetCalculatedStates() {}
    void resetLabelHighlights() {}
    QTimer m_Timer;   // the thumbnail timer

signals:
    void updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*);
    void updatePostProcessing(CPostProcessing*, HDRPresetGroupBox*, bool);
    void combineClicked();
};
extern HDRPresetsDockWidget* g_pHDRPresetsDockWidget;

// ---- Information docks -----------------------------------------------------
class HDRInfoDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    void EnableFixedSize(bool fixed);
    void SetIsTitleScreen(bool on) { m_bTitleScreen = on; }
    void UpdateText(const QString& text);
    QString Text() const { return m_strText; }
    QString Html() const;
    bool IsTitleScreen() const { return m_bTitleScreen; }
    bool IsFixedSize() const { return m_bFixedSize; }

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QTextBrowser* m_pBrowser = nullptr;
    QString m_strText;
    bool m_bTitleScreen = false;
    bool m_bFixedSize = false;
};

// ---- Welcome, shortcut list and statistics windows --------------------------
class HDRWelcomeWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    HDRWelcomeWindow(const QString& text, const QString& userFolder, bool showAlwaysBox, QWidget* parent);
    // Ticks the show-always box again.
    void Reset() { m_bShowAlways = true; }
    QString m_strText;
    bool m_bShowAlways = true;
};

class HDRShortcutWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* parent) : HDRStandInDialog(tr("Shortcut Window"), parent) {}
    // Keeps how many shortcuts the registry had handed out.
    void CreateText(CShortcutHelper* helper);
    void CloseControlled() { reject(); }
    int m_iShortcutCount = -1;
};

class HDRStatisticWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget* parent) : HDRStandInDialog(tr("Statistik"), parent) {}
};

// ---- RAW, about, gradient, style, panorama, browser and tool windows --------
class HDRRAWDevelopmentWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
    ~HDRRAWDevelopmentWindow() override;
};
extern HDRRAWDevelopmentWindow* g_pRAWDevelopment;

class HDRAboutWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRAboutWindow(QWidget* parent) : HDRStandInDialog(tr("Über Noctaro..."), parent) {}
};

class HDRRawformatWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRRawformatWindow(QWidget* parent) : HDRStandInDialog(tr("Rawformat Window"), parent) {}
};

class HDRGradientWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRGradientWindow(QWidget* parent) : HDRStandInDialog(QString(), parent) {}
};

class HDRStyleSelectWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* parent) : HDRStandInDialog(tr("Styles..."), parent) {}
    void SetData(int colour, bool rounded);
    // Confirmed values, then the working copies the dialog edits.
    int m_iColor = 0x3F3F3F;
    bool m_bRounded = false;
    int m_iWorkColor = 0x3F3F3F;
    bool m_bWorkRounded = false;

public slots:
    void confirmClicked();
};

class HDRPanoramaView : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRPanoramaView(QWidget* parent) : HDRStandInDialog(tr("Panorama Viewer"), parent) {}
};

// Windows that register shortcuts of their own.
class HDRStandInShortcutDialog : public HDRStandInDialog {
    Q_OBJECT
public:
    HDRStandInShortcutDialog(const QString& title, QWidget* parent) : HDRStandInDialog(title, parent) {}
    void CreateShortcuts(CShortcutHelper* helper);
    // The registry category the window was asked for, empty before.
    QString m_strShortcutCategory;
};

class HDRAlgorithmBrowser : public HDRStandInShortcutDialog {
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget* parent) : HDRStandInShortcutDialog(QString(), parent) {}
};

class CGeometryPainter : public HDRStandInShortcutDialog {
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* parent) : HDRStandInShortcutDialog(QString(), parent) {}
    void Refresh() {}
};

class CRawModule : public HDRStandInShortcutDialog {
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent) : HDRStandInShortcutDialog(QString(), parent) {}
};

class CCropWindow : public HDRStandInShortcutDialog {
    Q_OBJECT
public:
    enum EMode { eResultImage = 0, eExposureSeries = 1 };
    CCropWindow(QWidget* parent, EMode mode) : HDRStandInShortcutDialog(QString(), parent), m_eMode(mode) {}
    void Reset() {}
    EMode m_eMode;
};

class CStencilPainter : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget* parent) : HDRStandInDialog(QString(), parent) {}
};

class CSequencePlayer : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* parent) : HDRStandInDialog(tr("Bildsequenz Player"), parent) {}
    // Runs the player modally: 0 accepted, 1 rejected.
    int Show() { return exec() == QDialog::Accepted ? 0 : 1; }
};

class CSRCompareWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent) : HDRStandInDialog(QString(), parent) {}
};

class CTextureSelector : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* parent) : HDRStandInDialog(QString(), parent) {}
};

class HDRBenchmarkWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    explicit HDRBenchmarkWindow(QWidget* parent) : HDRStandInDialog(tr("Benchmark"), parent) {}
};

class HDRBatchWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget*, HDRPresetsDockWidget*)
        : HDRStandInDialog(QString(), parent) {}
};

class HDRPresetCombineWindow : public HDRStandInDialog {
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget*) : HDRStandInDialog(QString(), parent) {}
};

// ---- Compare and timeline windows (docks) ------------------------------------
class CCompareDockWidget : public QDockWidget {
    Q_OBJECT
public:
    CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags);
    // Recomputes the compare images when visible; whether it did.
    bool Refresh() { return isVisible(); }
    void SetDefaultSizing(bool adjust);

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* e) override;
};

class HDRTimelineDockWidget : public QDockWidget {
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    int GetEntryAmount() const { return m_iEntries; }
    void SetDefaultSizing(bool adjust);
    int m_iEntries = 0;

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* e) override;
};

