#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// The translators in use, owned here so that a second call replaces rather than stacks them:
// Tessavar's own texts, and Qt's.
struct Translators
{
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Translators& inUse()
{
    static Translators translators;
    return translators;
}

void drop(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// Installs the catalogue `name` for `locale` from `folder`; nothing when there is none (English).
bool install(std::unique_ptr<QTranslator>& slot, const QLocale& locale, const QString& name,
             const QString& folder)
{
    drop(slot);
    auto translator = std::make_unique<QTranslator>();
    // "de_AT" finds tessavar_de; English finds nothing and stays as written.
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    slot = std::move(translator);
    return true;
}

} // namespace

bool UseLanguage(const QLocale& locale)
{
    if (!install(inUse().own, locale, QStringLiteral("tessavar"), QStringLiteral(":/i18n"))) {
        // Qt's buttons alone in French beside English windows would only confuse.
        drop(inUse().qt);
        return false;
    }
    install(inUse().qt, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

void UseEnglish()
{
    drop(inUse().own);
    drop(inUse().qt);
}
