#pragma once

#include "Notice.h"
#include "RecordRows.h"
#include "VisibleText.h"
#include "frmMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>

// A control of a window (or a dialog) by its objectName. A missing control ends the run: no test
// can go on without it.
template <typename W> W* Control(const QObject& window, const QString& name)
{
    auto* w = window.findChild<W*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// Where a main window under test keeps its records, when not in a folder of the test's own.
struct RecordsAt
{
    QString path;
};

// The main window on a port of type Port (the fake port or the simulated controller), built with
// Port's arguments and not yet loaded. Its message boxes are kept instead of shown, and its records
// store is a file of the test's own, never the user's.
template <typename Port> struct MainWindowUnderTest
{
    QTemporaryDir logFolder;
    Port port;
    frmMain window;
    QList<Notice> notices;
    QList<qint64> visitReportsOffered;
    // The questions with a reason box, as "title: text", and their answers in turn: a reason answers
    // Yes with it, nothing answers No. Once the answers run out, Yes without a reason.
    QStringList reasonQuestions;
    QList<std::optional<QString>> reasonAnswers;

    template <typename... PortArgs>
    explicit MainWindowUnderTest(RecordsAt records, PortArgs&&... portArgs)
        : port(std::forward<PortArgs>(portArgs)...),
          window(port, records.path.isEmpty() ? logFolder.filePath("records.sqlite") : records.path)
    {
        window.showNotice = [this](const Notice& n) { notices << n; };
        window.offerVisitReport = [this](qint64 visit, const DeviceIdentity&) {
            visitReportsOffered << visit;
        };
        window.askYesNoWithReason = [this](QWidget*, const QString& text, const QString& title,
                                           QString& reason) {
            reasonQuestions << title + ": " + text;
            const std::optional<QString> answer =
                reasonAnswers.isEmpty() ? QString() : reasonAnswers.takeFirst();
            if (answer)
                reason = *answer;
            return answer.has_value();
        };
    }
    template <typename... PortArgs>
    explicit MainWindowUnderTest(PortArgs&&... portArgs)
        : MainWindowUnderTest(RecordsAt{}, std::forward<PortArgs>(portArgs)...)
    {
    }

    QString recordsPath() { return window.records().path(); }
    // The service actions of the records, oldest first.
    std::vector<ServiceLogEntry> rows() { return LoggedRows(window.records()); }

    // What the message boxes said, in order: their texts, or "title: text".
    QStringList noticeTexts() const
    {
        QStringList texts;
        for (const Notice& n : notices)
            texts << n.text;
        return texts;
    }
    QStringList titledNotices() const
    {
        QStringList texts;
        for (const Notice& n : notices)
            texts << n.title + ": " + n.text;
        return texts;
    }

    template <typename W = QWidget> W* control(const QString& name) const { return Control<W>(window, name); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(name); }
    // A button's caption as shown, without its Alt key's mark.
    QString caption(const QString& name) const { return VisibleText(button(name)->text()); }
    // The text of a text box.
    QString text(const QString& name) const { return control<QLineEdit>(name)->text(); }

    void click(const QStringList& names)
    {
        for (const QString& name : names)
            QTest::mouseClick(button(name), Qt::LeftButton);
    }

    // A locked frame locks its buttons, not its captions and labels.
    int enabledButtons(const QString& frame) const
    {
        const auto buttons = control(frame)->template findChildren<QPushButton*>();
        return int(
            std::count_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->isEnabled(); }));
    }
};
