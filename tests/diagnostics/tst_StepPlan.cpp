/*
 * Tests what a step test plans from typed settings, including sequences and the small-steps
 * sequence. It also checks the notes and missing T98 on small steps, settling time and gain, and
 * the samples CSV with its step column as written and parsed back. The last test covers how a
 * run's end is summed up and logged. Helpers turn planned moves into pairs and build rounded
 * first-order responses. The tests run without a GUI.
 */
#include "StepFigures.h"
#include "StepResults.h"
#include "StepTestRun.h"
#include "StepTestSettings.h"

#include <QTest>

#include <cmath>

// What a step test plans from its settings, the figures it adds for each step and how it tells its end.
class TestStepPlan : public QObject
{
    Q_OBJECT
private slots:
    void sequence_data();
    void sequence();
    void smallSteps_data();
    void smallSteps();
    void smallStepsAreMarked_data();
    void smallStepsAreMarked();
    void settlingTimeAndGain();
    void samplesNameTheirStep();
    void endSummary_data();
    void endSummary();
};

namespace {
using Moves = QList<QPair<int, int>>;

// Turns planned moves into plain pairs of tenths so they can be compared with QTEST against the
// Moves column.
Moves movesOf(const StepTestSettings& s)
{
    Moves moves;
    for (const StepMove& m : PlanSteps(s))
        moves << qMakePair(m.fromTenths, m.toTenths);
    return moves;
}

// PV of a first-order response from 0 to size, sampled every 25 ms from time zero for holdMs.
std::vector<ResponseSample> firstOrder(double size, double tauS, qint64 holdMs, double endsAt)
{
    // SP holds the step size, PV is rounded to tenths like the controller's counts, and endsAt
    // lets a response settle away from the target; the pre-write sample is step 0 and the rest are
    // step 1.
    std::vector<ResponseSample> samples{{-25, 0.0, 0.0, 0}};
    for (qint64 t = 0; t <= holdMs; t += 25) {
        const double pv = endsAt * (1.0 - std::exp(-double(t) / 1000.0 / tauS));
        samples.push_back({t, size, std::round(pv * 10.0) / 10.0, 1});
    }
    return samples;
}
} // namespace

void TestStepPlan::sequence_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Moves>("moves");
    QTest::addColumn<QString>("error");
    // Each change between neighbouring set points is one move, in tenths.
    QTest::newRow("up and down") << "20,25,20,30,20" << Moves{{200, 250}, {250, 200}, {200, 300}, {300, 200}}
                                 << "";
    QTest::newRow("a repeated set point is no step")
        << " 20, 25 ,25,20" << Moves{{200, 250}, {250, 200}} << "";
    // The message gives the 1-based position of the bad entry.
    QTest::newRow("not a number") << "20,2x,30" << Moves{} << "Set point 2 of the sequence must be a number.";
    QTest::newRow("outside the stroke")
        << "20,101" << Moves{{200, 1010}} << "Set point 2 of the sequence must be from 0.0 to 100.0 %.";
    QTest::newRow("one set point") << "20" << Moves{} << "A sequence needs at least two set points.";
    QTest::newRow("no move") << "20,20" << Moves{} << "The sequence must move the set point.";
}

void TestStepPlan::sequence()
{
    QFETCH(QString, typed);
    QFETCH(QString, error);
    // Only the last text, the typed sequence, changes between rows.
    StepTestTexts texts{"0", "100", "25", "8", "1", "30", true, "2", typed};
    const ReadSettingsResult read = ReadStepTestSettings(texts);
    // value_or lets an empty expected error match no error at all.
    QCOMPARE(read.error.value_or(QString()), error);
    // When the typed text gave no set points there is nothing to plan, so the test stops here.
    if (read.error && read.settings.sequencePct.empty())
        return;
    QTEST(movesOf(read.settings), "moves");
    // A sequence starts from its first set point.
    QCOMPARE(StartPosition(read.settings), read.settings.sequencePct.front());
}

void TestStepPlan::smallSteps_data()
{
    QTest::addColumn<double>("around");
    QTest::addColumn<std::vector<double>>("points");
    // From the centre it steps up and down by 0.5, 1, 2 and 5, coming back to the centre after
    // each move.
    QTest::newRow("mid stroke") << 50.0 << std::vector<double>{50, 50.5, 50, 49.5, 50, 51, 50, 49, 50,
                                                               52, 50,   48, 50,   55, 50, 45, 50};
    // Nothing below 0 %.
    QTest::newRow("near the end") << 1.0 << std::vector<double>{1, 1.5, 1, 0.5, 1, 2, 1, 0, 1, 3, 1, 6, 1};
}

void TestStepPlan::smallSteps()
{
    QFETCH(double, around);
    QTEST(SmallStepsSequence(around), "points");
}

void TestStepPlan::smallStepsAreMarked_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("t98Measured");
    // The 0.1 % resolution as a share of the step: 0.1 of 1 % is 10 %, and 0.1 of 2.5 % is 4 %;
    // from 5 % up there is no note.
    QTest::newRow("1 %") << 1.0 << "step of 1.0 %: resolution 0.1 % = 10 % of the step" << false;
    QTest::newRow("2.5 %") << 2.5 << "step of 2.5 %: resolution 0.1 % = 4 % of the step" << false;
    QTest::newRow("5 %") << 5.0 << "" << false;
    // T98 needs 2 % of the step to reach two counts of 0.1: 2 % of 9.9 is 0.198, below 0.2, while
    // 2 % of 10 is 0.2 exactly.
    QTest::newRow("9.9 %") << 9.9 << "" << false;
    QTest::newRow("10 %") << 10.0 << "" << true;
    QTest::newRow("25 %") << 25.0 << "" << true;
}

void TestStepPlan::smallStepsAreMarked()
{
    QFETCH(double, size);
    QFETCH(bool, t98Measured);
    const auto samples = firstOrder(size, 0.2, 4000, size);
    // The step's size in tenths, so 9.9 becomes 99.
    const StepFigures f = ComputeStepFigures({0, int(std::lround(size * 10))}, 0, 4000, samples);
    QTEST(f.resolutionNote, "note");
    QCOMPARE(f.t98S.has_value(), t98Measured);
    QCOMPARE(f.t98Note.isEmpty(), t98Measured);
    // T63 is measured at every size, however small.
    QVERIFY(f.t63S.has_value());
}

void TestStepPlan::settlingTimeAndGain()
{
    // 0 -> 20 %, tau 0.5 s, coming to rest at 19.0 %: within 1 % of the step (0.2 %) never, gain 0.95.
    StepFigures f = ComputeStepFigures({0, 200}, 0, 5000, firstOrder(20.0, 0.5, 5000, 19.0));
    QVERIFY(!f.settlingS);
    // 19.0 reached for a step of 20 gives a gain of 0.95.
    QVERIFY(f.gain && std::abs(*f.gain - 0.95) < 0.002);
    // Resting at the target: settled at the last entry into 20 +- 0.2 %; PV comes in tenths, so that
    // is where it reads 19.8, from 19.75 % on: 0.5 x ln(80) = 2.19 s, the sample at 2.200 s.
    f = ComputeStepFigures({0, 200}, 0, 5000, firstOrder(20.0, 0.5, 5000, 20.0));
    QVERIFY2(f.settlingS && std::abs(*f.settlingS - 2.2) < 0.001,
             qPrintable(QString::number(f.settlingS.value_or(-1))));
    QVERIFY(f.gain && std::abs(*f.gain - 1.0) < 0.002);
}

void TestStepPlan::samplesNameTheirStep()
{
    const std::vector<ResponseSample> samples{
        {-23, 20.0, 20.1, 0}, {2, 25.0, 20.1, 1}, {1500, 20.0, 24.9, 2}};
    QCOMPARE(SamplesCsv(samples), QByteArray("t_s,sp_pct,pv_pct,step\n"
                                             "-0.023,20.0,20.1,0\n"
                                             "0.002,25.0,20.1,1\n"
                                             "1.500,20.0,24.9,2\n"));
    // Read back as a baseline's samples: the same samples, steps included.
    const SamplesCsvRead read = ParseSamplesCsv(SamplesCsv(samples));
    QVERIFY(!read.error);
    QCOMPARE(read.samples.size(), samples.size());
    QCOMPARE(read.samples[2].tMs, qint64(1500));
    QCOMPARE(read.samples[2].step, 2);
    QCOMPARE(read.samples[0].tMs, qint64(-23));

    // Earlier files have no step; a torn row, a row out of time order or a negative step is refused
    // with its line.
    QCOMPARE(ParseSamplesCsv("t_s,sp_pct,pv_pct\n0.000,20.0,20.1\n").samples.front().step, 0);
    for (const QByteArray& bad :
         {QByteArray("t_s,sp_pct,pv_pct,step\n0.000,20.0,20.1,0\n0.025,20.0\n"),
          QByteArray("t_s,sp_pct,pv_pct,step\n0.050,20.0,20.1,0\n0.025,20.0,20.1,0\n"),
          QByteArray("t_s,sp_pct,pv_pct,step\n0.000,20.0,20.1,0\n0.025,20.0,20.1,-1\n")}) {
        const SamplesCsvRead refused = ParseSamplesCsv(bad);
        QVERIFY(refused.samples.empty());
        QCOMPARE(refused.error->line, 3);
    }
    QCOMPARE(ParseSamplesCsv("step,from_pct\n").error->line, 1);
}

void TestStepPlan::endSummary_data()
{
    QTest::addColumn<StepTestOutcome>("outcome");
    QTest::addColumn<int>("done");
    QTest::addColumn<bool>("underWay");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("logged");
    QTest::newRow("complete") << StepTestOutcome::Completed << 6 << false << "Complete"
                              << "OK";
    // With a step done and under way, a stop reads "after step 1"; with none done it reads "during
    // step 1" while under way and "before step 1" when not.
    QTest::newRow("stopped") << StepTestOutcome::Stopped << 1 << true
                             << "Stopped by the user after step 1 of 6"
                             << "stopped";
    QTest::newRow("stopped in step 1")
        << StepTestOutcome::Stopped << 0 << true << "Stopped by the user during step 1 of 6"
        << "stopped";
    QTest::newRow("stopped at the start")
        << StepTestOutcome::Stopped << 0 << false << "Stopped by the user before step 1 of 6"
        << "stopped";
    // A lost controller names the step it was in, done + 1, so 2 done gives "step 3".
    QTest::newRow("lost") << StepTestOutcome::ControllerLost << 2 << true
                          << "Controller lost during step 3 of 6"
                          << "lost";
    QTest::newRow("lost in step 1") << StepTestOutcome::ControllerLost << 0 << true
                                    << "Controller lost during step 1 of 6"
                                    << "lost";
    QTest::newRow("lost at the start")
        << StepTestOutcome::ControllerLost << 0 << false << "Controller lost before step 1 of 6"
        << "lost";
    // Runs that never began a step are logged as FAIL.
    QTest::newRow("start not reached")
        << StepTestOutcome::StartNotReached << 0 << false << "Start position not reached"
        << "FAIL";
    QTest::newRow("refused") << StepTestOutcome::RemoteRefused << 0 << false
                             << "Not started: remote control refused"
                             << "FAIL";
}

void TestStepPlan::endSummary()
{
    QFETCH(StepTestOutcome, outcome);
    QFETCH(int, done);
    QFETCH(bool, underWay);
    // Every row plans 6 steps.
    QTEST(EndSummary({outcome, done, 6, underWay}), "summary");
    QTEST(ServiceOutcomeText(StepTestLogOutcome(outcome)), "logged");
}

QTEST_GUILESS_MAIN(TestStepPlan)
#include "tst_StepPlan.moc"
