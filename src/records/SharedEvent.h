#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// A row of a records store as it travels to and from a records server. Rows are never changed once
// written, so a server only gathers them: a row's global id is the store it was recorded in (origin),
// its kind and its id there (originSeq), and the same row sent twice is kept once.
enum class SharedKind {
    Visit = 1,
    VisitEnd = 2, // originSeq is the visit's
    Action = 3,
    Snapshot = 4,
    StepTest = 5,
    Recording = 6,
    SerialLink = 7, // model and serial name the controller after the change
    ReferenceChoice = 8,
};

struct SharedEvent
{
    QString origin; // the recording store's UUID, as text
    SharedKind kind = SharedKind::Action;
    qint64 originSeq = 0;
    QString model; // the controller, empty when not known
    QString serial;
    qint64 recordedMs = 0; // by the recording PC's clock
    QJsonObject body;      // the row's other fields
    QByteArray samples;    // a step test's samples, empty otherwise

    // Set on rows read from a server.
    qint64 serverSeq = 0;
    std::optional<qint64> receivedMs;

    // Set on rows read from the local store: the row whose id marks how far sharing got.
    qint64 localMark = 0;
};

// The kinds in the order a store sends them: a row never arrives before a row it refers to.
inline constexpr SharedKind SharedKindsInOrder[] = {
    SharedKind::Visit,     SharedKind::Action,     SharedKind::Snapshot,        SharedKind::StepTest,
    SharedKind::Recording, SharedKind::SerialLink, SharedKind::ReferenceChoice, SharedKind::VisitEnd,
};
