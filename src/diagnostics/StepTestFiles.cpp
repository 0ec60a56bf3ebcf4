#include "StepTestFiles.h"

#include "AtomicWrite.h"
#include "BoundedRead.h"
#include "WriteTarget.h"

#include <QDir>

namespace {
constexpr qint64 LargestResultsFile = 1 << 20;
}

std::optional<QString> SaveStepTest(const QString& folder, const StepReportContent& content)
{
    if (!QDir().mkpath(folder))
        return QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder));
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
    return ParseResultsCsv(file.content);
}
