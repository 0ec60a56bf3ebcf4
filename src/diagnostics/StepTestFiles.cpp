#include "StepTestFiles.h"

#include "AtomicWrite.h"
#include "BoundedRead.h"
#include "WriteTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
constexpr qint64 LargestResultsFile = 1 << 20;
// An hour of samples at the line's fastest is 160,000 rows of about 20 bytes.
constexpr qint64 LargestSamplesFile = 16 << 20;
} // namespace

std::optional<QString> SaveStepTest(const QString& folder, const StepReportContent& content)
{
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("StepTestFiles", "The folder %1 could not be made.")
            .arg(QDir::toNativeSeparators(folder));
    const QDir dir(folder);
    const std::pair<const char*, QByteArray> files[] = {
        {"results.csv", ResultsCsv(content.figures)},
        {"samples.csv", SamplesCsv(content.samples)},
        {"report.pdf", StepReportPdf(content)},
    };
    // All three are looked at before any is written, so that a refused name leaves the folder as it was.
    for (const auto& [name, bytes] : files)
        if (auto refusal = WriteTargetRefusal(dir.filePath(QString::fromLatin1(name))))
            return refusal;
    for (const auto& [name, bytes] : files) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        if (const auto error = WriteFileAtomically(path, bytes))
            return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), *error);
    }
    return std::nullopt;
}

BaselineFigures LoadBaseline(const QString& path)
{
    const BoundedRead file = ReadBoundedFile(path, LargestResultsFile);
    if (!file.ok()) {
        BaselineFigures failed;
        failed.error = ResultsCsvError{0, file.error};
        return failed;
    }
    BaselineFigures baseline = ParseResultsCsv(file.content);
    if (baseline.error)
        return baseline;
    // The samples beside it only draw the baseline's curves: the figures serve without them.
    const QString samplesPath = QFileInfo(path).dir().filePath(QStringLiteral("samples.csv"));
    if (QFileInfo(samplesPath).isFile()) {
        const BoundedRead samples = ReadBoundedFile(samplesPath, LargestSamplesFile);
        if (samples.ok())
            baseline.samples = ParseSamplesCsv(samples.content).samples;
    }
    return baseline;
}
