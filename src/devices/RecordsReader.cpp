/*
 * Keeps the records store on a worker thread and has the reader on the caller's side talk to it
 * only by queued calls. The constructor starts the thread and queues open; each list or load call
 * takes the next request number and queues the matching worker method, which emits the answer with
 * that number. The destructor blocks until the worker has closed the store on its own thread, then
 * stops the thread, and the worker is deleted there.
 */
#include "RecordsReader.h"

#include <QMetaObject>

Q_DECLARE_METATYPE(StoreOpening)
Q_DECLARE_METATYPE(std::vector<ControllerSummary>)
Q_DECLARE_METATYPE(ControllerRecords)

// The half of the reader that lives on its thread: it owns the store's connection there.
class RecordsReader::Worker : public QObject
{
public:
    Worker(RecordsReader& reader, QString path) : reader_(reader), path_(std::move(path)) {}

    void open()
    {
        store_ = std::make_unique<RecordsStore>(path_);
        // The program's own connection made, checked and brought the store up to date.
        emit reader_.opened(store_->openToRead());
    }
    void listControllers(quint64 request, const QString& prefix, int limit, int offset)
    {
        emit reader_.controllersListed(request, store_->controllers(prefix, limit, offset), offset);
    }
    void loadController(quint64 request, const QString& model, const QString& serial)
    {
        emit reader_.controllerLoaded(request, LoadControllerRecords(*store_, model, serial));
    }
    // The connection closes on the thread that opened it.
    void close() { store_.reset(); }

private:
    RecordsReader& reader_;
    QString path_;
    std::unique_ptr<RecordsStore> store_;
};

RecordsReader::RecordsReader(QString path, QObject* parent) : QObject(parent)
{
    // Registered so that signals carrying these types can be queued from the worker's thread to
    // the caller's.
    qRegisterMetaType<StoreOpening>();
    qRegisterMetaType<std::vector<ControllerSummary>>();
    qRegisterMetaType<ControllerRecords>();
    worker_ = new Worker(*this, std::move(path));
    worker_->moveToThread(&thread_);
    // The worker is deleted on its own thread once the thread's loop ends.
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
    // Queued before any request, and calls queued to one object run in order, so open always
    // precedes every list or load.
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->open(); });
}

RecordsReader::~RecordsReader()
{
    // Blocks until close has run on the worker's thread, so the store is released there before the
    // thread is told to quit.
    QMetaObject::invokeMethod(
        worker_, [w = worker_] { w->close(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

quint64 RecordsReader::listControllers(const QString& serialPrefix, int limit, int offset)
{
    // Numbers start at 1 and rise on the caller's thread.
    const quint64 request = ++lastRequest_;
    // Arguments are captured by value because the lambda runs later on the worker's thread.
    QMetaObject::invokeMethod(worker_, [w = worker_, request, serialPrefix, limit, offset] {
        w->listControllers(request, serialPrefix, limit, offset);
    });
    return request;
}

quint64 RecordsReader::loadController(const QString& model, const QString& serial)
{
    const quint64 request = ++lastRequest_;
    QMetaObject::invokeMethod(
        worker_, [w = worker_, request, model, serial] { w->loadController(request, model, serial); });
    return request;
}
