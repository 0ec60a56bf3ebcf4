/*
 * Tests the PDF report and what goes into it: date text with its UTC offset, the settings lines
 * for a sequence, the lines on how a run ended and its verdict, the marks and footnotes of the
 * figures table, a page kept light, and a baseline aligned step by step. simulate produces the
 * samples and figures of a run through PlanSteps, contentOf wraps them in report content, and
 * textOf reads the PDF back as text through pdftotext. keep writes chosen reports to a folder only
 * when an environment variable names one.
 */
#include "StepChart.h"
#include "StepReport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>

#include <QTest>

#include <cmath>

namespace {

// A run on a first-order plant with dead time, sampled every 25 ms in counts of 0.1 %: moving to the
// start and settling for settleMs (step 0), then stepsDone steps of the plan held in full and, when
// the run ended early, half of the next one.
struct SimulatedRun
{
    std::vector<ResponseSample> samples;
    std::vector<StepFigures> figures;
};

// PV starts at 30 % and first moves to the plan's first start as step 0; each step k writes at
// settleMs + k x hold.
SimulatedRun simulate(const StepTestSettings& settings, int stepsDone, qint64 settleMs, double deadS = 0.3,
                      double tauS = 0.8)
{
    const std::vector<StepMove> moves = PlanSteps(settings);
    const auto holdMs = qint64(settings.holdS * 1000);
    SimulatedRun run;
    double from = 30.0;
    double to = moves.front().fromTenths / 10.0;
    qint64 zeroMs = 0;
    const auto sampleUntil = [&](qint64 endMs, int step) {
        // Samples fall 8 ms after the write and every 25 ms after that, stopping before endMs.
        for (qint64 t = zeroMs + 8; t < endMs; t += 25) {
            const double s = double(t - zeroMs) / 1000.0 - deadS;
            const double pv = s <= 0 ? from : to + (from - to) * std::exp(-s / tauS);
            run.samples.push_back({t, to, std::round(pv * 10.0) / 10.0, step});
        }
    };
    sampleUntil(settleMs, 0);
    // The loop runs stepsDone + 1 times, but never past the plan, so an early end adds half a hold
    // of the next step; figures are kept only for the steps that were held in full.
    for (int k = 0; k < std::min(stepsDone + 1, int(moves.size())); ++k) {
        // Each step starts from wherever PV ended, so it may start before the last step has
        // settled.
        from = run.samples.back().pvPct;
        to = moves[std::size_t(k)].toTenths / 10.0;
        zeroMs = settleMs + k * holdMs;
        const bool held = k < stepsDone;
        sampleUntil(zeroMs + (held ? holdMs : holdMs / 2), k + 1);
        if (held)
            run.figures.push_back(ComputeStepFigures(moves[std::size_t(k)], zeroMs, holdMs, run.samples));
    }
    return run;
}

StepTestSettings fullStroke()
{
    StepTestSettings settings;
    // The default settings with a 6 s hold, which the tests below expect to plan 8 steps.
    settings.holdS = 6;
    return settings;
}

// The text of the PDF as pdftotext reads it, blanks and line ends run together.
QString textOf(const QByteArray& pdf)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("report.pdf")));
    // If the file cannot be written, the text is empty and every later contains check fails.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {file.fileName(), QStringLiteral("-")});
    // The failure text goes into the compared string, so a failed check prints the cause.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return QStringLiteral("pdftotext failed (poppler-utils, see scripts/install-deps)");
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

// Keeps a report to look at in the folder TESSAVAR_KEEP_REPORTS names, when it is set.
void keep(const char* name, const QByteArray& pdf)
{
    // Does nothing unless the environment variable names a folder.
    if (!qEnvironmentVariableIsSet("TESSAVAR_KEEP_REPORTS"))
        return;
    QFile out(QDir(qEnvironmentVariable("TESSAVAR_KEEP_REPORTS")).filePath(QLatin1String(name)));
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size());
}

StepReportContent contentOf(const SimulatedRun& run, const StepTestSettings& settings, StepTestEnd end)
{
    StepReportContent content;
    content.identity = {"EHA4-210315", "A137", "1.07"};
    // A fixed time with an offset of +3600 s, which the report prints as UTC+01:00.
    content.when = QDateTime(QDate(2026, 12, 13), QTime(11, 42), QTimeZone(3600));
    content.settings = settings;
    content.samples = run.samples;
    content.figures = run.figures;
    content.end = end;
    content.customer = QStringLiteral("Northfield Water");
    content.tag = QStringLiteral("FV-204");
    return content;
}

} // namespace

class TestStepReport : public QObject
{
    Q_OBJECT
private slots:
    void dateCarriesItsOffset_data();
    void dateCarriesItsOffset();
    void settingsOfASequence();
    void reportSaysHowTheRunEnded_data();
    void reportSaysHowTheRunEnded();
    void figuresTableMarksAndFootnotes();
    void pageIsWhite();
    void baselineAlignsStepByStep_data();
    void baselineAlignsStepByStep();
};

void TestStepReport::dateCarriesItsOffset_data()
{
    QTest::addColumn<int>("offsetS");
    QTest::addColumn<QString>("text");
    QTest::newRow("east") << 3600 << "2026-12-13 11:42 UTC+01:00";
    // -(5 x 3600 + 1800) = -19800 s, which prints as UTC-05:30.
    QTest::newRow("west, half hour") << -(5 * 3600 + 1800) << "2026-12-13 11:42 UTC-05:30";
    QTest::newRow("utc") << 0 << "2026-12-13 11:42 UTC+00:00";
}

void TestStepReport::dateCarriesItsOffset()
{
    QFETCH(int, offsetS);
    QFETCH(QString, text);
    QCOMPARE(ReportDateText(QDateTime(QDate(2026, 12, 13), QTime(11, 42), QTimeZone(offsetS))), text);
}

void TestStepReport::settingsOfASequence()
{
    StepTestSettings settings;
    settings.sequencePct = {20, 25, 20};
    const QStringList lines = SettingsLines(settings);
    QCOMPARE(lines.first(), QString("Sequence: 20.0, 25.0, 20.0 %"));
    QVERIFY(lines.contains("Settling before the first step: 2.0 s"));
    // A sequence replaces the start, end, step and round-trip lines.
    for (const char* replaced : {"Start:", "End:", "Step:", "Round trip:"})
        QVERIFY2(!lines.join('\n').contains(replaced), replaced);
    // The default settings show round trip as on.
    QVERIFY(SettingsLines(StepTestSettings{}).contains("Round trip: on"));
}

void TestStepReport::reportSaysHowTheRunEnded_data()
{
    // The outcome is carried as an int and cast back to StepTestOutcome where it is used.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("stepsDone");
    QTest::addColumn<bool>("limitsSet");
    QTest::addColumn<QStringList>("exceeded");
    QTest::addColumn<QStringList>("expected");
    const QString limit = "step 2 (25.0 -> 50.0 %): T63 1.200 s, limit 1.000 s";
    QTest::newRow("complete, within limits")
        << int(StepTestOutcome::Completed) << 8 << true << QStringList{}
        << QStringList{"Outcome: Complete", "Steps planned: 8, done: 8", "Verdict: within the limits"};
    QTest::newRow("complete, no limits") << int(StepTestOutcome::Completed) << 8 << false << QStringList{}
                                         << QStringList{"Outcome: Complete", "No limits were set"};
    QTest::newRow("stopped, limit exceeded")
        << int(StepTestOutcome::Stopped) << 2 << true << QStringList{limit}
        << QStringList{"Outcome: Stopped by the user after step 2 of 8", "Steps planned: 8, done: 2",
                       "Verdict: limits exceeded " + limit};
    QTest::newRow("lost") << int(StepTestOutcome::ControllerLost) << 5 << false << QStringList{}
                          << QStringList{"Outcome: Controller lost during step 6 of 8",
                                         "Steps planned: 8, done: 5"};
}

void TestStepReport::reportSaysHowTheRunEnded()
{
    QFETCH(int, outcome);
    QFETCH(int, stepsDone);
    QFETCH(bool, limitsSet);
    QFETCH(QStringList, exceeded);
    QFETCH(QStringList, expected);
    const SimulatedRun run = simulate(fullStroke(), stepsDone, 3000);
    StepReportContent content =
        contentOf(run, fullStroke(), {StepTestOutcome(outcome), stepsDone, 8, stepsDone < 8});
    content.limitsSet = limitsSet;
    content.limitsExceeded = exceeded;
    const QString text = textOf(StepReportPdf(content));
    for (const QString& line : expected)
        QVERIFY2(text.contains(line), qPrintable(line + "\nnot in: " + text));
    QVERIFY(text.contains("2026-12-13 11:42 UTC+01:00"));
    QVERIFY(text.contains("Customer Northfield Water"));
    // Each step never run is listed as "not done", so a run stopped after 2 shows 6.
    QCOMPARE(text.count("not done"), 8 - stepsDone);
    QVERIFY(text.contains("uncertain by one sampling interval"));
    // The verdict comes before the chart and the table, where it is seen first.
    QVERIFY(text.indexOf(expected.first()) < text.indexOf("Settings"));
}

void TestStepReport::figuresTableMarksAndFootnotes()
{
    // Steps of 1 %: their resolution and an unmeasurable T98 are remarked on.
    StepTestSettings settings;
    settings.holdS = 4;
    settings.sequencePct = {50, 51, 50, 75, 50};
    // The sequence makes 4 moves; with 3 done, figures exist for 3 steps, plus half of step 4.
    SimulatedRun run = simulate(settings, 3, 3000); // stopped during step 4
    // Step 1 is a 1 % step, so it carries both a resolution note and a T98 note.
    QVERIFY(!run.figures[0].resolutionNote.isEmpty() && !run.figures[0].t98Note.isEmpty());
    run.figures[2].t86S.reset(); // a time not reached within the hold of a step that was
    run.figures[2].startedUnsettled = true;
    const StepReportContent content = contentOf(run, settings, {StepTestOutcome::Stopped, 3, 4, true});
    // A time not reached reads "n.r.", while a T98 left out reads as an en dash.
    QCOMPARE(FigureCell(run.figures[2], Figure::T86, nullptr), QString("n.r."));
    QCOMPARE(FigureCell(run.figures[0], Figure::T98, nullptr), QString("\u2013"));

    const QByteArray pdf = StepReportPdf(content);
    keep("stopped-sequence.pdf", pdf);
    const QString text = textOf(pdf);
    QVERIFY2(text.contains("n.r.: not reached within the hold"), qPrintable(text));
    QVERIFY(text.contains("Step 1: step of 1.0 %: resolution 0.1 % = 10 % of the step; T98 not measured"));
    QVERIFY(text.contains("Step 3: started before the actuator had settled"));
    // Only step 3 was marked unsettled, so step 2 gets no footnote.
    QVERIFY(!text.contains("Step 2: started"));
    QVERIFY(text.contains("Sequence: 50.0, 51.0, 50.0, 75.0, 50.0 %"));
    // The close-ups' titles, the unfinished step's too, and its row.
    QVERIFY(text.contains("Step 3: 50.0 \u2192 75.0 %"));
    QVERIFY(text.contains("Step 4: 75.0 \u2192 50.0 % (not finished)"));
    // Only the unfinished step 4 is listed as "not done".
    QCOMPARE(text.count("not done"), 1);
}

void TestStepReport::pageIsWhite()
{
    const SimulatedRun run = simulate(fullStroke(), 8, 3000);
    const QByteArray pdf =
        StepReportPdf(contentOf(run, fullStroke(), {StepTestOutcome::Completed, 8, 8, false}));
    QTemporaryDir dir;
    QFile file(dir.filePath("report.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();
    // Renders page 1 to page.png at 30 dpi; execute returns the program's exit code, 0 on success.
    QCOMPARE(QProcess::execute("pdftoppm", {"-r", "30", "-png", "-f", "1", "-l", "1", "-singlefile",
                                            file.fileName(), dir.filePath("page")}),
             0);
    const QImage page(dir.filePath("page.png"));
    QVERIFY(!page.isNull());
    // A dark band across the page darkens rows after rows; text, traces and a chart's frame leave
    // bands of a few millimetres light.
    const int band = 6; // 5 mm at 30 dpi
    for (int top = 0; top + band <= page.height(); ++top) {
        double sum = 0;
        for (int y = top; y < top + band; ++y)
            for (int x = 0; x < page.width(); ++x)
                sum += qGray(page.pixel(x, y));
        // Every band of 6 rows, at any height, must average a grey above 200 of 255.
        QVERIFY2(sum / (band * page.width()) > 200, qPrintable(QString("dark from row %1").arg(top)));
    }
    // When keeping is on, a second report with a baseline from a slower-settling run and the
    // limits marked as set is written as well.
    if (qEnvironmentVariableIsSet("TESSAVAR_KEEP_REPORTS")) {
        StepReportContent content = contentOf(run, fullStroke(), {StepTestOutcome::Completed, 8, 8, false});
        const SimulatedRun before = simulate(fullStroke(), 8, 5000, 0.25, 0.65);
        BaselineFigures baseline{before.figures, std::nullopt, before.samples};
        content.baseline = &baseline;
        content.baselineSamples = before.samples;
        content.technician = QStringLiteral("R. Okafor");
        content.limitsSet = true;
        keep("full-stroke-with-baseline.pdf", StepReportPdf(content));
    }
}

void TestStepReport::baselineAlignsStepByStep_data()
{
    // Samples as {time, step}; the baseline's aligned as {time, step}.
    using Points = QList<QPair<int, int>>;
    QTest::addColumn<Points>("here");
    QTest::addColumn<Points>("baseline");
    QTest::addColumn<Points>("aligned");
    const Points here{{0, 0}, {100, 0}, {200, 1}, {300, 1}, {400, 2}, {500, 2}};
    // The baseline's step 1 begins at 400 and here at 200, so its samples shift by -200 and its
    // step 0 samples at 200 and 300 land on 0 and 100.
    QTest::newRow("baseline settled longer: its way to the start leads into step 1")
        << here << Points{{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 1}, {500, 1}, {600, 2}, {700, 2}}
        << Points{{0, 0}, {100, 0}, {200, 1}, {300, 1}, {400, 2}, {500, 2}};
    // Here the shift is +150, so the baseline's step 0 sample at 0 moves to 150.
    QTest::newRow("baseline settled shorter") << here << Points{{0, 0}, {50, 1}, {150, 1}, {250, 2}, {350, 2}}
                                              << Points{{150, 0}, {200, 1}, {300, 1}, {400, 2}, {500, 2}};
    // The sample at 420 would fall at 400, where step 2 begins here, so it is dropped.
    QTest::newRow("a longer step ends where the next begins")
        << here << Points{{0, 0}, {100, 0}, {200, 1}, {300, 1}, {420, 1}, {520, 2}}
        << Points{{0, 0}, {100, 0}, {200, 1}, {300, 1}, {400, 2}};
    QTest::newRow("steps not begun here are left out")
        << Points{{0, 0}, {100, 0}, {200, 1}, {260, 1}}
        << Points{{0, 0}, {100, 0}, {200, 1}, {300, 1}, {400, 2}}
        << Points{{0, 0}, {100, 0}, {200, 1}, {300, 1}};
    QTest::newRow("still settling") << Points{{0, 0}, {100, 0}} << Points{{0, 0}, {150, 0}, {200, 1}}
                                    << Points{{0, 0}, {150, 0}};
    QTest::newRow("no samples yet") << Points{} << Points{{0, 0}, {200, 1}} << Points{};
}

void TestStepReport::baselineAlignsStepByStep()
{
    using Points = QList<QPair<int, int>>;
    QFETCH(Points, here);
    QFETCH(Points, baseline);
    QFETCH(Points, aligned);
    // SP is 10 x step and PV is 10 x step + 1, so each value shows which step its sample came
    // from.
    const auto samplesOf = [](const Points& points) {
        std::vector<ResponseSample> samples;
        for (const auto& [t, step] : points)
            samples.push_back({t, 10.0 * step, 10.0 * step + 1, step});
        return samples;
    };
    Points got;
    for (const ResponseSample& s : AlignedBaseline(samplesOf(here), samplesOf(baseline))) {
        QCOMPARE(s.pvPct, 10.0 * s.step + 1); // values travel with their sample
        got.append({int(s.tMs), s.step});
    }
    QCOMPARE(got, aligned);
}

QTEST_MAIN(TestStepReport)
#include "tst_StepReport.moc"
