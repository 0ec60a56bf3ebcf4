/*
 * Pops up a menu under a push button with About, copying the diagnostic text, and the usage help.
 * facts_ is called again for each choice, so About and the copy show the state at that moment.
 */
#include "HelpMenu.h"

#include "AboutDialog.h"
#include "HelpWindow.h"

#include <QPushButton>

HelpMenu::HelpMenu(QPushButton* button, std::function<AboutFacts()> facts)
    : QMenu(button), button_(button), facts_(std::move(facts))
{
    setObjectName(QStringLiteral("mnuHelp"));
    addAction(tr("About Tessavar"), this, &HelpMenu::showAbout);
    addAction(tr("Copy diagnostic information"), this, &HelpMenu::copyDiagnostics);
    //: Opens the help on using the program.
    addAction(tr("Using Tessavar"), this, &HelpMenu::showUsing);
    // Not QPushButton::setMenu: its arrow would crowd the "?", and its menu would block the caller.
    connect(button, &QPushButton::clicked, this,
            [this] { popup(button_->mapToGlobal(QPoint(0, button_->height()))); });
}

void HelpMenu::showAbout()
{
    // open() makes the dialog window-modal and returns at once. Each choice builds a new dialog,
    // which is deleted when it closes.
    auto* about = new AboutDialog(facts_(), button_->window());
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void HelpMenu::copyDiagnostics()
{
    CopyDiagnosticText(facts_());
    emit diagnosticsCopied();
}

void HelpMenu::showUsing()
{
    // While using_ holds a window, choosing the entry brings that same window forward instead of
    // opening another.
    if (!using_) {
        using_ = new HelpWindow(button_->window());
        using_->setAttribute(Qt::WA_DeleteOnClose);
    }
    using_->show();
    using_->raise();
    using_->activateWindow();
}
