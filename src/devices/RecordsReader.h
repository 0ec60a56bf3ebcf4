#pragma once

#include "RecordsStore.h"

#include <QObject>
#include <QThread>

#include <memory>
#include <vector>

// Reads the records store on a thread of its own with a connection of its own, so that a large
// store never holds up the window: requests go in as calls, answers come back as signals (queued to
// the caller's thread), each with the number of the request it answers.
class RecordsReader : public QObject
{
    Q_OBJECT
public:
    explicit RecordsReader(QString path, QObject* parent = nullptr);
    ~RecordsReader() override;

    // Each returns the request's number.
    quint64 listControllers(const QString& serialPrefix, int limit, int offset);
    quint64 loadController(const QString& model, const QString& serial);

signals:
    void opened(const StoreOpening& opening);
    void controllersListed(quint64 request, const std::vector<ControllerSummary>& page, int offset);
    void controllerLoaded(quint64 request, const ControllerRecords& records);

private:
    class Worker;
    QThread thread_;
    Worker* worker_ = nullptr; // lives on thread_
    quint64 lastRequest_ = 0;
};
