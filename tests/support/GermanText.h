#pragma once

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

// Whether a window's text may read the same in German as in English: names, paths, units and
// numbers, and the few words German took over as they are.
inline bool SameInGerman(const QString& text)
{
    static const QStringList borrowed = {"Monitor", "Start",    "Stop",        "Status", "Server",
                                         "OK",      "Tessavar", "Instruments", "MIT",    "License",
                                         "Qt",      "USB",      "mA",          "ms",     "s"};
    static const QRegularExpression nameOrPath(QStringLiteral("^\\S+@\\S+$" // an e-mail address
                                                              "|^/|\\.(sqlite|ini|txt)$")); // a file's path
    if (nameOrPath.match(text).hasMatch())
        return true;
    static const QRegularExpression word(QStringLiteral("[A-Za-zÄÖÜäöüß]+"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        if (!borrowed.contains(it.next().captured()))
            return false;
    }
    return true;
}

// The texts, as "where: "text"", that a window shows alike in English and German though they
// should read otherwise. Both maps come from ShownTexts of the same window in the two languages.
inline QStringList UntranslatedTexts(const QMap<QString, QString>& english,
                                     const QMap<QString, QString>& german)
{
    QStringList untranslated;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (german.value(it.key()) == it.value() && !SameInGerman(it.value()))
            untranslated << QStringLiteral("%1: \"%2\"").arg(it.key(), it.value());
    }
    return untranslated;
}

// The same controls show text in both languages, and none of it is left English: else the test
// fails with each text still English.
#define QVERIFY_ALL_GERMAN(english, german)                                                                  \
    do {                                                                                                     \
        QCOMPARE((german).keys(), (english).keys());                                                         \
        const QStringList untranslated = UntranslatedTexts(english, german);                                 \
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));                  \
    } while (false)
