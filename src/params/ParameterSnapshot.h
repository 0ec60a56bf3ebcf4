#pragma once

#include "ParameterCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

// A parameter block as the records store files it: each setting under its parameter file key with
// its value as the file writes it, in the file's order; the password as "****", never in the clear.
QList<QPair<QString, QString>> SnapshotFields(const ParameterSet& set);

// A "P" reply as the records store keeps it: the password's digits replaced by "*".
QByteArray MaskedParameterReply(QByteArrayView reply);
