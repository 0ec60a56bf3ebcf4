#pragma once

#include "AboutText.h"

#include <QMenu>
#include <QPointer>

#include <functional>

class HelpWindow;
class QPushButton;

// The menu of the "?" button: About Tessavar, Copy diagnostic information, Using Tessavar. It opens
// under the button at a click.
class HelpMenu : public QMenu
{
    Q_OBJECT
public:
    // facts is asked at each use: the controller on the line changes.
    HelpMenu(QPushButton* button, std::function<AboutFacts()> facts);

    void showAbout();
    void copyDiagnostics();
    // One help window: asked again, it comes to the front.
    void showUsing();

signals:
    // The diagnostic information is on the clipboard: the window says so where it tells such things.
    void diagnosticsCopied();

private:
    QPushButton* button_;
    std::function<AboutFacts()> facts_;
    QPointer<HelpWindow> using_;
};
