/*
 * Runs every main-window test class in one process under a single QApplication, summing their
 * qExec results and exiting 1 if any is nonzero.
 */
#include "WindowTestSupport.h"

int main(int argc, char** argv)
{
    // Widgets need the application object to exist, so it is created before any runner builds a
    // window.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tagrio-window-tests"));
    int failures = 0;
    failures += runMainWindowLayoutTests(argc, argv);
    failures += runRecordSheetTests(argc, argv);
    failures += runMainWindowFileTests(argc, argv);
    failures += runMainWindowTableTests(argc, argv);
    failures += runUndoWindowTests(argc, argv);
    failures += runRecoveryWriterTests(argc, argv);
    failures += runLabelStockWindowTests(argc, argv);
    failures += runWindowTextsTests(argc, argv);
    failures += runRegisterWindowTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
