/*
 * Tests how the figures of one step are computed from synthetic samples: dead time, T63/T86/T98,
 * overshoot and final error. It also covers the checks on settings, the planning of moves, the
 * exact CSV text, reading results back as a baseline, comparison with a baseline, limits and their
 * messages, the progress line, and the PDF report. The helpers firstOrder and shaped build sample
 * vectors that begin with one sample before the write, so the start value is known. move converts
 * percent to the tenths that StepMove holds.
 */
#include "StepFigures.h"
#include "StepLimits.h"
#include "StepReport.h"
#include "StepResults.h"
#include "StepTestSettings.h"

#include <QFile>
#include <QGuiApplication>

#include <QTest>

#include <cmath>
#include <functional>

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The response of a first-order lag with dead time, sampled every periodMs from the step's write
// at time zero; before the write PV stands at the start.
std::vector<ResponseSample> firstOrder(double from, double to, double deadS, double tauS, qint64 holdMs,
                                       qint64 periodMs = 1)
{
    // Samples are {tMs, SP, PV}; the first sits one period before the write with both SP and PV at
    // the start.
    std::vector<ResponseSample> samples{{-periodMs, from, from}};
    for (qint64 t = 0; t <= holdMs; t += periodMs) {
        const double s = double(t) / 1000.0;
        // For example, from 0 to 25 with dead 0.15 s and tau 0.6 s, PV at 0.75 s is 25 - 25 x
        // e^-1, about 15.8, which is 63 % of the way.
        const double pv = s <= deadS ? from : to + (from - to) * std::exp(-(s - deadS) / tauS);
        samples.push_back({t, to, pv});
    }
    return samples;
}

// Samples every 10 ms, with PV taken from a function of seconds since the write, so a test can
// shape the response as it likes.
std::vector<ResponseSample> shaped(double from, double to, qint64 holdMs,
                                   const std::function<double(double)>& pv)
{
    std::vector<ResponseSample> samples{{-10, from, from}};
    for (qint64 t = 0; t <= holdMs; t += 10)
        samples.push_back({t, to, pv(double(t) / 1000.0)});
    return samples;
}

StepMove move(double from, double to)
{
    // ToTenths turns percent into tenths of a percent, so 25 becomes 250, which the CSV prints
    // back as 25.0.
    return {ToTenths(from), ToTenths(to)};
}

} // namespace

class TestStepFigures : public QObject
{
    Q_OBJECT
private slots:
    void firstOrderWithDeadTime_data();
    void firstOrderWithDeadTime();
    void overshootAndFinalError();
    void noMovementLeavesTimesEmpty();
    void stepNotFinishedWithinHold();
    void figuresOfOneStepIgnoreTheNext();
    void settingsAreChecked_data();
    void settingsAreChecked();
    void stepsOfARoundTrip();
    void resultsFileIsExact();
    void baselineComparison();
    void limitsOfATestBench();
    void reportIsAPdf();
};

void TestStepFigures::firstOrderWithDeadTime_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("up 0 to 25") << 0.0 << 25.0;
    QTest::newRow("down 100 to 75") << 100.0 << 75.0;
    QTest::newRow("full stroke") << 0.0 << 100.0;
}

void TestStepFigures::firstOrderWithDeadTime()
{
    QFETCH(double, from);
    QFETCH(double, to);
    const double dead = 0.150, tau = 0.6;
    const auto samples = firstOrder(from, to, dead, tau, 8000);
    // The arguments are the move, the write time in ms, the hold in ms and the whole sample
    // vector.
    const StepFigures f = ComputeStepFigures(move(from, to), 0, 8000, samples);
    // The time to a share of the way is the dead time plus tau * ln(1 / (1 - share)).
    const auto expected = [&](double share) { return dead + tau * std::log(1.0 / (1.0 - share)); };
    QVERIFY(f.t63S && f.t86S && f.t98S && f.deadTimeS);
    QVERIFY(std::abs(*f.t63S - expected(0.63)) < 0.001);
    QVERIFY(std::abs(*f.t86S - expected(0.86)) < 0.001);
    QVERIFY(std::abs(*f.t98S - expected(0.98)) < 0.001);
    // Dead time is measured as the time to 2 % of the way: 0.15 + 0.6 x ln(1/0.98), about 0.162 s.
    QVERIFY(std::abs(*f.deadTimeS - expected(0.02)) < 0.002);
    QCOMPARE(f.overshootPct, 0.0);
    // After 8 s, more than 13 time constants, PV sits at the target, so the final error is close
    // to zero.
    QVERIFY(f.finalErrorPct && std::abs(*f.finalErrorPct) < 0.01);
}

void TestStepFigures::overshootAndFinalError()
{
    // Up 20 %: rises at 40 %/s from 0.105 s, peaks 3 % beyond the target, settles 0.5 % short.
    const auto samples = shaped(40.0, 60.0, 5000, [](double s) {
        if (s < 0.105)
            return 40.0;
        if (s < 0.68)
            return 40.0 + 40.0 * (s - 0.105); // reaches 63.0 at 0.68 s
        if (s < 2.0)
            return 63.0;
        return 59.5;
    });
    const StepFigures f = ComputeStepFigures(move(40, 60), 0, 5000, samples);
    // Overshoot is relative to the step size (3 of 20), while the final error below is in percent
    // of stroke (59.5 - 60 = -0.5).
    QCOMPARE(f.overshootPct, 15.0); // 3 of 20
    QVERIFY(std::abs(*f.finalErrorPct - -0.5) < 1e-9);
    // 12.6 at 40 %/s takes 0.315 s; adding the 0.105 s before the rise gives 0.42 s.
    QVERIFY(std::abs(*f.t63S - (0.105 + 12.6 / 40.0)) < 1e-9); // 63 % of 20 is 12.6
    // PV first reaches 40.4 at 0.115 s; the first sample at or after that, on the 10 ms grid, is
    // at 0.12 s.
    QCOMPARE(*f.deadTimeS, 0.12); // the first sample 0.4 (2 % of 20) or more beyond the start
}

void TestStepFigures::noMovementLeavesTimesEmpty()
{
    // PV never leaves the start, so no time is found and the final error is 50 - 75 = -25.
    const auto samples = shaped(50.0, 75.0, 3000, [](double) { return 50.0; });
    const StepFigures f = ComputeStepFigures(move(50, 75), 0, 3000, samples);
    QVERIFY(!f.deadTimeS && !f.t63S && !f.t86S && !f.t98S);
    QCOMPARE(f.overshootPct, 0.0);
    QCOMPARE(*f.finalErrorPct, -25.0);
}

void TestStepFigures::stepNotFinishedWithinHold()
{
    // tau 1 s, hold 3 s: 63 % (0.99 s) and 86 % (1.97 s) are reached, 98 % (3.91 s) is not.
    const auto samples = firstOrder(0.0, 50.0, 0.0, 1.0, 3000, 23);
    const StepFigures f = ComputeStepFigures(move(0, 50), 0, 3000, samples);
    QVERIFY(f.t63S && f.t86S);
    QVERIFY(!f.t98S);
}

void TestStepFigures::figuresOfOneStepIgnoreTheNext()
{
    // A run of two steps: the first step's hold ends before the second write.
    auto run = firstOrder(0.0, 25.0, 0.1, 0.5, 4000, 20);
    for (ResponseSample s : firstOrder(25.0, 0.0, 0.1, 0.5, 4000, 20)) {
        s.tMs += 4020;
        run.push_back(s);
    }
    const StepFigures down = ComputeStepFigures(move(25, 0), 4020, 4000, run);
    const StepFigures up = ComputeStepFigures(move(0, 25), 0, 4000, run);
    // Mirrored steps have equal T63 only if each window reads only its own samples from the shared
    // vector.
    QVERIFY(std::abs(*up.t63S - *down.t63S) < 1e-9);
    QCOMPARE(up.overshootPct, 0.0);
    QCOMPARE(down.overshootPct, 0.0);
}

void TestStepFigures::settingsAreChecked_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    // The name the error message must start with; an empty name means the settings are accepted.
    QTest::addColumn<QString>("named"); // empty: accepted
    // An empty field matches none of the branches below, so the default settings are checked as
    // they are.
    QTest::newRow("defaults") << "" << 0.0 << "";
    QTest::newRow("start below 0") << "start" << -0.1 << "Start";
    QTest::newRow("end above 100") << "end" << 100.1 << "End";
    // Setting end to 0 makes it equal to the default start of 0.
    QTest::newRow("end equal to start") << "end" << 0.0 << "End";
    QTest::newRow("step 0") << "step" << 0.0 << "Step";
    // NaN must be refused like any other value out of range.
    QTest::newRow("step NaN") << "step" << std::nan("") << "Step";
    QTest::newRow("hold under 1 s") << "hold" << 0.9 << "Hold";
    QTest::newRow("hold 1 s") << "hold" << 1.0 << "";
    // A single step across the whole stroke is allowed.
    QTest::newRow("full-stroke step") << "step" << 100.0 << "";
}

void TestStepFigures::settingsAreChecked()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(QString, named);
    StepTestSettings s;
    if (field == "start")
        s.startPct = value;
    else if (field == "end")
        s.endPct = value;
    else if (field == "step")
        s.stepPct = value;
    else if (field == "hold")
        s.holdS = value;
    const auto message = CheckStepTestSettings(s);
    QCOMPARE(message.has_value(), !named.isEmpty());
    if (message)
        QVERIFY2(message->startsWith(named), qPrintable(*message));
}

void TestStepFigures::stepsOfARoundTrip()
{
    StepTestSettings s;
    s.startPct = 10.0;
    s.endPct = 80.0;
    s.stepPct = 30.0;
    const auto moves = PlanSteps(s);
    // Up from 10 in steps of 30: 10 to 40, 40 to 70, then a short last step 70 to 80; the round
    // trip, on by default, repeats them in reverse.
    const std::vector<std::pair<int, int>> expected{{100, 400}, {400, 700}, {700, 800},
                                                    {800, 700}, {700, 400}, {400, 100}};
    QCOMPARE(moves.size(), expected.size());
    for (std::size_t i = 0; i < moves.size(); ++i)
        QCOMPARE(std::make_pair(moves[i].fromTenths, moves[i].toTenths), expected[i]);
    s.roundTrip = false;
    s.startPct = 100.0;
    s.endPct = 0.0;
    s.stepPct = 100.0;
    // From 100 down to 0 in a step of 100 gives a single move.
    QCOMPARE(PlanSteps(s).size(), std::size_t(1));
}

void TestStepFigures::resultsFileIsExact()
{
    StepFigures a;
    a.move = {0, 250};
    a.deadTimeS = 0.1504;
    a.t63S = 1.2;
    a.t86S = 2.0;
    a.overshootPct = 0.0;
    a.finalErrorPct = -0.04;
    StepFigures b;
    b.move = {250, 0};
    b.overshootPct = 1.24;
    const std::vector<StepFigures> figures{a, b};
    // Times get three decimals and percentages one, so 0.1504 becomes 0.150 and 1.24 becomes 1.2;
    // -0.04 prints as 0.0, and an empty optional leaves its cell empty.
    QCOMPARE(ResultsCsv(figures),
             QByteArray("step,from_pct,to_pct,dead_time_s,t63_s,t86_s,t98_s,overshoot_pct,final_error_pct,"
                        "settling_s,gain\n"
                        "1,0.0,25.0,0.150,1.200,2.000,,0.0,0.0,,\n"
                        "2,25.0,0.0,,,,,1.2,,,\n"));
    const std::vector<ResponseSample> samples{{0, 0.0, 0.1, 0}, {23, 25.0, 0.2, 1}, {1046, 25.0, 12.5, 1}};
    // Milliseconds are written as seconds with three decimals, so 1046 becomes 1.046.
    QCOMPARE(SamplesCsv(samples),
             QByteArray("t_s,sp_pct,pv_pct,step\n0.000,0.0,0.1,0\n0.023,25.0,0.2,1\n1.046,25.0,12.5,1\n"));
    // Read back, a value such as T86 2.0 keeps its value and an empty cell stays empty, so the
    // file can serve as a baseline.
    const BaselineFigures back = ParseResultsCsv(ResultsCsv(figures));
    QVERIFY(!back.error);
    QCOMPARE(back.steps.size(), std::size_t(2));
    QCOMPARE(*back.steps[0].t86S, 2.0);
    QVERIFY(!back.steps[1].t63S);
}

void TestStepFigures::baselineComparison()
{
    StepFigures before;
    before.move = {0, 250};
    before.t63S = 1.0;
    before.t98S = 3.0;
    StepFigures now = before;
    now.t63S = 1.21;  // 21 % longer
    now.t98S.reset(); // no longer reached
    // 1.0 to 1.21 s is a relative change of 0.21, which counts as worse.
    QVERIFY(CompareFigure(now, before, Figure::T63).worse);
    QVERIFY(std::abs(*CompareFigure(now, before, Figure::T63).change - 0.21) < 1e-9);
    // A time reached in the baseline but no longer reached now is worse.
    QVERIFY(CompareFigure(now, before, Figure::T98).worse);
    now.t63S = 1.2;
    // 20 % longer exactly is not worse; only more than 20 % is.
    QVERIFY(!CompareFigure(now, before, Figure::T63).worse);
    QVERIFY(!CompareFigure(now, before, Figure::Overshoot).worse);

    // A header that is not the results header is refused.
    QVERIFY(ParseResultsCsv("x,y\n1,2\n").error);
    const auto broken = ParseResultsCsv("step,from_pct,to_pct,dead_time_s,t63_s,t86_s,t98_s,overshoot_pct,"
                                        "final_error_pct\n1,0.0,25.0,nan,,,,0.0,\n");
    QVERIFY(broken.error);
    QCOMPARE(broken.error->line, 2);
}

void TestStepFigures::limitsOfATestBench()
{
    StepFigures up;
    up.move = {0, 250};
    up.deadTimeS = 0.2;
    up.t63S = 1.0;
    up.t98S = 3.0;
    StepFigures down = up;
    down.move = {250, 0};
    down.t98S.reset();
    const std::vector<StepFigures> figures{up, down};
    StepLimits limits;
    // Default limits check nothing, so nothing is exceeded.
    QCOMPARE(ExceededLimits(figures, limits), QStringList{});
    limits.maxT98S = 3.0;
    // Step 1's T98 of 3.0 s equals the limit and passes; step 2's T98 was never reached, so it is
    // named.
    QCOMPARE(ExceededLimits(figures, limits),
             QStringList{"step 2 (25.0 -> 0.0 %): T98 not reached within the hold, limit 3.000 s"});
    limits.maxT98S = 2.999;
    QCOMPARE(ExceededLimits(figures, limits).size(), 2);
    // A figure at its limit is within it; each figure beyond is named, in the table's order.
    limits = {};
    limits.maxDeadTimeS = 0.2;
    limits.maxT63S = 1.0;
    QCOMPARE(ExceededLimits(figures, limits), QStringList{});
    limits.maxDeadTimeS = 0.15;
    limits.maxT63S = 0.9;
    QCOMPARE(ExceededLimits(figures, limits),
             (QStringList{"step 1 (0.0 -> 25.0 %): dead time 0.200 s, limit 0.150 s",
                          "step 1 (0.0 -> 25.0 %): T63 1.000 s, limit 0.900 s",
                          "step 2 (25.0 -> 0.0 %): dead time 0.200 s, limit 0.150 s",
                          "step 2 (25.0 -> 0.0 %): T63 1.000 s, limit 0.900 s"}));
    limits = {};
    QVERIFY(!limits.any());
    limits.maxT86S = 60.0;
    // Both steps lack T86, so even a limit of 60 s is exceeded twice.
    QCOMPARE(ExceededLimits(figures, limits).size(), 2); // never reached: over any limit
    limits = {};
    limits.maxOvershootPct = 10.0;
    QVERIFY(limits.any());
    std::vector<StepFigures> overshooting = figures;
    overshooting[0].overshootPct = 12.0;
    QCOMPARE(ExceededLimits(overshooting, limits),
             QStringList{"step 1 (0.0 -> 25.0 %): overshoot 12.0 %, limit 10.0 %"});

    BaselineFigures baseline;
    baseline.steps = figures;
    // The current 1.0 s is 25 % over the baseline's 0.8 s; the dead time, 0.2 s against 0.17 s, is
    // about 18 % over and stays within the 20 %.
    baseline.steps[0].t63S = 0.8; // 25 % faster then
    baseline.steps[0].deadTimeS = 0.17;
    limits = {};
    limits.baseline = &baseline;
    QVERIFY(limits.any());
    QCOMPARE(ExceededLimits(figures, limits),
             QStringList{"step 1 (0.0 -> 25.0 %): T63 1.000 s, more than 20 % over the baseline's 0.800 s"});
    const StepMove plan[] = {up.move, down.move};
    // The baseline covers a plan only when its moves match the plan's moves.
    QVERIFY(BaselineCoversSteps(baseline, plan));
    const StepMove otherPlan[] = {up.move, {250, 500}};
    QVERIFY(!BaselineCoversSteps(baseline, otherPlan));

    // The index is zero-based, so 1 of 2 reads "step 2 of 2"; missing times read "not reached
    // within the hold", while a missing final error or gain reads "-".
    QCOMPARE(StepProgressLine(1, 2, down),
             QString("step 2 of 2 (25.0 -> 0.0 %): dead time 0.200 s, T63 1.000 s, "
                     "T86 not reached within the hold, T98 not reached within the hold, overshoot 0.0 %, "
                     "final error -, settling time not reached within the hold, gain -"));
    // A small step's figures say why they deserve less trust; its T98 is left out, not unreached.
    StepFigures small = down;
    small.move = {200, 210};
    small.resolutionNote = QStringLiteral("step of 1.0 %: resolution 0.1 % = 10 % of the step");
    small.t98Note = QStringLiteral("T98 left out: 2 % of the step is less than two counts of PV");
    small.startedUnsettled = true;
    // Remarks are added in order: the unsettled start, then the resolution note, then the T98
    // note; T98 reads "-" because a note leaves it out.
    QCOMPARE(StepProgressLine(0, 1, small),
             QString("step 1 of 1 (20.0 -> 21.0 %): dead time 0.200 s, T63 1.000 s, "
                     "T86 not reached within the hold, T98 -, overshoot 0.0 %, final error -, "
                     "settling time not reached within the hold, gain -; started before the actuator had "
                     "settled; step of 1.0 %: resolution 0.1 % = 10 % of the step; T98 left out: 2 % of the "
                     "step is less than two counts of PV"));
}

void TestStepFigures::reportIsAPdf()
{
    const auto samples = firstOrder(0.0, 25.0, 0.15, 0.6, 8000, 23);
    StepFigures f = ComputeStepFigures(move(0, 25), 0, 8000, samples);
    const std::vector<StepFigures> figures{f};
    // The change comes after the copy into figures, so only the baseline's T63 is halved and the
    // run shows 100 % over it, which FigureCell marks with " !".
    f.t63S = *f.t63S / 2.0;
    BaselineFigures baseline;
    baseline.steps.push_back(f);
    StepReportContent content;
    content.identity = {"EHA4-210315", "A137", "1.07"};
    content.when = QDateTime(QDate(2026, 12, 13), QTime(9, 30));
    content.samples = samples;
    content.figures = figures;
    content.baseline = &baseline;
    const QByteArray pdf = StepReportPdf(content);
    QVERIFY(pdf.startsWith("%PDF-"));
    // A PDF starts with "%PDF-" and ends with the "%%EOF" trailer.
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(FigureCell(figures[0], Figure::T63, &baseline.steps[0]).right(2), QString(" !"));
    // When the environment variable is set, the PDF is written to the file it names so it can be
    // looked at.
    if (qEnvironmentVariableIsSet("TESSAVAR_KEEP_REPORT")) {
        QFile out(qEnvironmentVariable("TESSAVAR_KEEP_REPORT"));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size());
    }
}

QTEST_MAIN(TestStepFigures)
#include "tst_StepFigures.moc"
