#pragma once

#include <QLocale>

// The windows speak the language of `locale` where Tessavar has a translation for it, and English
// otherwise; Qt's own texts (standard buttons, file dialogs) follow where Qt's translations are
// installed. Call it once, after the application object exists and before the first window.
// True when a translation of Tessavar's own texts was found.
bool UseLanguage(const QLocale& locale);

// Back to English, as the programs are written (for tests that switched to another language).
void UseEnglish();
