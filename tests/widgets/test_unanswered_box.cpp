// The suites' watchdog turns a message box nobody answers into a failure of the test
// that showed it, instead of a process that hangs until it is killed.
#include "support/unanswered_box.h"

#include <gtest/gtest-spi.h>

TEST(UnansweredBoxWatchdog, AnUnansweredBoxFailsTheTestAndIsClosed)
{
    EXPECT_NONFATAL_FAILURE(
        {
            const testsupport::UnansweredBoxWatchdog watchdog(1);
            QMessageBox box(QMessageBox::Warning, "Projekt", "Das Projekt ist unvollständig.");
            box.exec(); // returns only because the watchdog closes it
        },
        "a message box nobody answered: \"Projekt\" Das Projekt ist unvollst");
}
