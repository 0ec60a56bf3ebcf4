/*
 * Builds the About window from AboutFacts: the program's title in a larger bold font, then a form
 * of selectable label and value rows taken from AboutLines, then a Close button and a copy button
 * that puts the DiagnosticText of the same facts on the clipboard.
 */
#include "AboutDialog.h"

#include "Widgets.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(const AboutFacts& facts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowTitle(tr("About Tessavar"));
    auto* layout = new QVBoxLayout(this);

    auto* title = new QLabel(ProgramTitle(), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setFont(SansFont(12, true));
    layout->addWidget(title);

    auto* form = new QFormLayout;
    for (const AboutLine& line : AboutLines(facts)) {
        // A path is copied from here into a file manager or a terminal.
        auto* value = new QLabel(line.value, this);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(line.label + QLatin1Char(':'), value);
    }
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* copy = buttons->addButton(tr("Copy diagnostic information"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("cmdCopy"));
    // facts is captured by value, so the copied text matches what the window shows. Each click
    // copies again and sets the caption to its copied text.
    connect(copy, &QPushButton::clicked, this, [facts, copy] {
        CopyDiagnosticText(facts);
        copy->setText(tr("Copied to the clipboard"));
    });
    // Close has the reject role, so both it and Esc end in reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // As large as its lines, a path each: no room to spare, none to lack.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CopyDiagnosticText(const AboutFacts& facts)
{
    QGuiApplication::clipboard()->setText(DiagnosticText(facts));
}
