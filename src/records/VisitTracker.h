#pragma once

#include "ControllerLink.h"
#include "ServiceRecorder.h"

#include <QObject>

#include <optional>

// Keeps the visits of the records store as the link finds and loses controllers: a visit begins when
// a controller answers and ends when it is lost, when the user scans again or when the program ends.
// A controller found while the store is still being checked does not wait for the check: its visit is
// written with the check's verdict, or first thing when something of the visit is.
// Every action recorded meanwhile names its visit, the technician and the PC. Also files the
// parameter blocks read and sent during a visit: the first read "as found", later reads "as left",
// what an upload wrote "sent"; an as-found block that differs from the controller's last known one is
// told as an action "changed outside Tessavar".
class VisitTracker : public QObject
{
    Q_OBJECT
public:
    VisitTracker(ControllerLink& link, ServiceRecorder& recorder, QString source, QObject* parent = nullptr);
    ~VisitTracker() override;

    // Where an action happens now; a visit that waits for the store's integrity check is written first.
    ActionContext context();
    std::optional<qint64> currentVisit() const { return visit_; }

    // The program ends: the visit closes.
    void close();
    // The store's integrity check in the background has given its verdict: a visit found meanwhile is
    // written now.
    void storeChecked();

    using Fields = QList<QPair<QString, QString>>;
    void parametersRead(const DeviceIdentity& identity, const Fields& fields, const QByteArray& raw);
    void parametersSent(const DeviceIdentity& identity, const Fields& fields, const QByteArray& raw);

signals:
    // A visit began: a controller answered.
    void visitStarted();
    // A visit ended: the controller was lost, or the user scanned again (not at the program's end).
    // changed: an action of the visit changed the controller (its outcome OK).
    void visitEnded(qint64 visit, const DeviceIdentity& identity, VisitEnd how, bool changed);

private:
    void begin();
    // Writes the visit found while the store was being checked, when there is one.
    void writeWaitingVisit();
    void end(VisitEnd how, bool tell = true);
    // Whether an action of the visit changed the controller.
    bool changedDuring(qint64 visit) const;
    void file(const DeviceIdentity& identity, SnapshotTag tag, const Fields& fields, const QByteArray& raw);

    ControllerLink& link_;
    ServiceRecorder& recorder_;
    QString source_;
    QString technician_;
    QString pc_;
    std::optional<qint64> visit_;
    std::optional<VisitStart> waiting_; // found while the store was being checked, not written yet
    DeviceIdentity visitIdentity_;
    bool readThisVisit_ = false;
};

// The fields that differ between two parameter blocks: "PulseDelay 100→120, SPZero 0→5".
QString ChangedSnapshotFields(const VisitTracker::Fields& before, const VisitTracker::Fields& after);
