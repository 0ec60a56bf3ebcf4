/*
 * Declares the RecordsSource that the program uses: each override forwards to the RecordsStore
 * member, the class's only state.
 */
#pragma once

#include "RecordsSource.h"

// The records store behind tessavar-records.
class RecordsStoreSource final : public RecordsSource
{
public:
    explicit RecordsStoreSource(const QString& path);

    QString path() const override;
    bool exists() const override;
    StoreOpening open() override;
    std::vector<ControllerSummary> controllers(const QString& serialPrefix, int limit,
                                               int offset) const override;
    std::vector<StoredAction> actions(const ActionQuery& query) const override;
    std::vector<StoredVisit> visits(const QString& model, const QString& serial) const override;
    std::vector<ParameterSnapshot> snapshots(const QString& model, const QString& serial) const override;
    std::vector<StoredStepTest> stepTests(const QString& model, const QString& serial) const override;
    LogImport importCsvLog(const QString& csvPath) override;
    std::optional<QString> check() const override;

private:
    // Held by value, so the store lives exactly as long as this source, and the const reads reach
    // it through a const member.
    RecordsStore store_;
};
