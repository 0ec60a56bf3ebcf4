#pragma once

#include <QString>
#include <QTest>

#include <optional>

// A write (or check) that must succeed, given as the store's answer: nothing, or its reason.
// The reason is the failure's message.
#define QVERIFY_WRITTEN(write)                                                                               \
    do {                                                                                                     \
        const std::optional<QString> error = (write);                                                        \
        QVERIFY2(!error, qPrintable(error.value_or(QString())));                                             \
    } while (false)
