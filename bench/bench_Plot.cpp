#include "Report.h"
#include "TrendChart.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

// One full redraw of the chart (grid, 24 texts, 200 segments) onto the 545 x 241 surface.
static void BM_PlotTrend(benchmark::State& st)
{
    TrendBuffer trend;
    for (int i = 0; i <= trend.TrendLength; ++i)
        trend.PushTrendPoint(50.0f + 40.0f * std::sin(i / 10.0f), 50.0f + 35.0f * std::sin(i / 12.0f));
    QImage surface(545, 241, QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter painter(&surface);
        Plot(painter, QSizeF(surface.size()), trend);
    }
}
BENCHMARK(BM_PlotTrend)->Unit(benchmark::kMicrosecond);

// The report's first paint: a full recording of 75001 samples drawn onto the report's chart surface
// (12855 x 5415 twips).
static void BM_PlotReportFull(benchmark::State& st)
{
    static HistoryBuffer report;
    for (int i = 0; i < HistoryBuffer::Capacity; ++i)
        report.samples[std::size_t(i)] = {50.0f + 45.0f * std::sin(i / 300.0f), 50.0f + 40.0f * std::sin(i / 310.0f)};
    report.count = HistoryBuffer::Capacity;
    QImage surface(857, 361, QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter painter(&surface);
        PlotReport(painter, QSizeF(surface.size()), report);
    }
}
BENCHMARK(BM_PlotReportFull)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // text needs the font database
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
