#pragma once

#include "AboutText.h"

#include <QDialog>

// About Tessavar: the program's title, then its version, build, licence, the connected controller and
// where its files are, selectable; Copy puts the same on the clipboard. Esc or Close closes it.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(const AboutFacts& facts, QWidget* parent = nullptr);
};

// Puts the diagnostic text of facts on the clipboard, for a support e-mail.
void CopyDiagnosticText(const AboutFacts& facts);
