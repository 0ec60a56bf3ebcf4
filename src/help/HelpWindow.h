#pragma once

#include <QDialog>

// Using Tessavar: the README's section on using the program, as built in, shown as Markdown with its
// pictures. Esc or Close closes it.
class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
};
