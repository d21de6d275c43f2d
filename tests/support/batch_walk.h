// The batch dialog walked as a user walks it, one step per poll of the event loop
// that runs while the dialog is modal: the image-preparation window shown before
// it is confirmed, the source folder typed and confirmed with Return, and once
// the dialog offers to start, the target typed and "Starten" pressed; while the
// run goes on every "continue" its progress window waits for is pressed, and once
// it has ended the dialog is left by its cancel button. The input comes from Qt's
// own events unless the caller brings another (the X server's); a case adds its
// choices and checks through the hooks.
#pragma once

#include "app/hdrprogresswindow.h"
#include "batch/batchrun.h"
#include "batch/batchscanner.h"
#include "batch/hdrbatchwindow.h"
#include "mainwindow/shell/hdrmainwindow.h"
#include "raw/hdrrawdevelopmentwindow.h"
#include "support/progress_continue.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <functional>
#include <utility>

namespace testsupport {

// How the walk reaches the widgets.
struct BatchWalkInput {
    // Whether a widget can take input now.
    std::function<bool(const QWidget*)> shown = [](const QWidget* w) { return w->isVisible(); };
    std::function<void(QWidget*)> click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); };
    // Replaces a field's text by typing.
    std::function<void(QLineEdit*, const QString&)> type = [](QLineEdit* f, const QString& t) {
        QTest::keyClicks(f, t);
    };
    // Return in the field that was typed into last.
    std::function<void(QLineEdit*)> enter = [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Return); };
    // Whether an input has taken effect once its call returns: Qt's events do, the
    // X server's arrive later, so the walk then waits to see their effect.
    bool immediate = true;
};

// What a case adds to the walk; every hook may be left empty.
struct BatchWalkHooks {
    // On the dialog's showing, before the source is typed: the case's choices. A text
    // given back ends the walk as failed.
    std::function<QString(HDRBatchWindow&)> choose;
    // Just before the typed source is confirmed: the scan begins with the Return.
    std::function<void()> scanning;
    // Once the dialog offers to start, before the target is typed. A text given back
    // ends the walk as failed.
    std::function<QString(HDRBatchWindow&)> offered;
    // Just before "Starten" is pressed.
    std::function<void()> starting;
    // At every poll while the run goes on, before a waiting "continue" is pressed.
    std::function<void(CBatchRun&)> running;
    // Once the run has ended, before the dialog is left.
    std::function<void(HDRBatchWindow&)> ended;
};

class BatchDialogWalk {
public:
    enum EStep { eRaw, eSource, eOffer, eStart, eRunning, eDone };

    // An empty target leaves the dialog once it offers to start (browsing only).
    BatchDialogWalk(HDRMainWindow& window, QString source, QString target, BatchWalkHooks hooks = {},
                    BatchWalkInput input = {})
        : window_(window), source_(std::move(source)), target_(std::move(target)), hooks_(std::move(hooks)),
          input_(std::move(input))
    {
    }

    // One poll: acts when the dialog is ready for the next step; true once the walk has ended.
    bool Step()
    {
        HDRBatchWindow& batch = *window_.m_pBatchWindow;
        HDRRAWDevelopmentWindow& raw = *window_.m_pRAWDevelopmentWindow;
        switch (step_) {
        case eRaw:
            // The preparation window always comes first.
            if (input_.shown(&raw)) {
                input_.click(raw.m_pConfirmButton);
                step_ = eSource;
            }
            return false;
        case eSource:
            if (!input_.shown(&batch) || raw.isVisible())
                return false;
            if (hooks_.choose)
                if (const QString failure = hooks_.choose(batch); !failure.isEmpty())
                    return Fail(failure);
            input_.type(batch.m_pSourcePathEdit, source_);
            if (hooks_.scanning)
                hooks_.scanning();
            input_.enter(batch.m_pSourcePathEdit);
            step_ = eOffer;
            return false;
        case eOffer:
            // The scan and the previews of its series have ended.
            if (batch.Scanner()->IsLoading() || !batch.PreviewsReady())
                return false;
            if (batch.SeriesRows().isEmpty())
                return Fail("the scan found no series: " + batch.m_pStatusLabel->text());
            if (hooks_.offered)
                if (const QString failure = hooks_.offered(batch); !failure.isEmpty())
                    return Fail(failure);
            if (target_.isEmpty())
                return Leave();
            input_.type(batch.m_pTargetPathEdit, target_);
            step_ = eStart;
            return input_.immediate ? Step() : false;
        case eStart:
            // Typed keys may arrive one by one: the button is pressed once the whole path is there.
            if (!input_.immediate &&
                (batch.m_pTargetPathEdit->text() != target_ || !batch.m_pStartButton->isEnabled()))
                return false;
            if (hooks_.starting)
                hooks_.starting();
            input_.click(batch.m_pStartButton);
            if (input_.immediate) {
                if (!batch.Run())
                    return Fail("the start button began no run");
                begun_ = true;
            }
            step_ = eRunning;
            return false;
        case eRunning:
            if (CBatchRun* run = batch.Run()) {
                begun_ = true;
                if (hooks_.running)
                    hooks_.running(*run);
                if (QPushButton* button = WaitingContinue(run->Progress()))
                    input_.click(button);
                return false;
            }
            if (!begun_ && batch.LastRunLines().isEmpty())
                return false; // the click has not arrived yet
            ranToEnd_ = true;
            lines_ = batch.LastRunLines();
            if (hooks_.ended)
                hooks_.ended(batch);
            return Leave();
        case eDone:
            return true;
        }
        return true;
    }

    EStep CurrentStep() const { return step_; }
    // Why the walk gave up ("" when it did not).
    const QString& Failure() const { return failure_; }
    // Whether a run began and ended and the dialog was then left.
    bool RanToEnd() const { return ranToEnd_; }
    // The lines of the run that ended.
    const QStringList& Lines() const { return lines_; }

private:
    bool Leave()
    {
        input_.click(window_.m_pBatchWindow->m_pCancelButton);
        step_ = eDone;
        return true;
    }
    bool Fail(const QString& why)
    {
        failure_ = why;
        return Leave();
    }

    HDRMainWindow& window_;
    const QString source_, target_;
    const BatchWalkHooks hooks_;
    const BatchWalkInput input_;
    EStep step_ = eRaw;
    bool begun_ = false, ranToEnd_ = false;
    QString failure_;
    QStringList lines_;
};

} // namespace testsupport
