// The usage-statistics window: a fixed-size window-modal dialog that shows the
// usage report of the counters it is given (the main window's), rebuilt at every
// showing.
#pragma once

#include "widgets/hdrdialogs.h"

class HDRStatistic;
class QPushButton;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget* parent);
    ~HDRStatisticWindow() override;
    // The counters whose report the window shows; without any it shows nothing new.
    void SetStatistic(HDRStatistic* statistic) { m_pStatistic = statistic; }

    QTextBrowser* TextBrowser() const { return m_pTextBrowser; }
    QPushButton* ExitButton() const { return m_pExitButton; }

public slots:
    void exitClicked();
    // The plain dialog's end: the info state is not handed to the main window.
    void done(int result) override;

protected:
    // Shows the report as the counters are now; no info text, no centring.
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    HDRStatistic* m_pStatistic = nullptr;
};
