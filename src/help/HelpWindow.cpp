#include "HelpWindow.h"

#include "ReadmeSection.h"
#include "Widgets.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The README's pictures are screenshots wider than the window: they are shown at its reading width.
class ReadmeBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        const QVariant loaded = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::ImageResource || loaded.typeId() != QMetaType::QByteArray)
            return loaded;
        const QImage picture = QImage::fromData(loaded.toByteArray());
        const int readingWidth = Px(9750);
        if (picture.isNull() || picture.width() <= readingWidth)
            return loaded;
        return picture.scaledToWidth(readingWidth, Qt::SmoothTransformation);
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgUsing"));
    setWindowTitle(tr("Using Tessavar"));
    auto* layout = new QVBoxLayout(this);
    auto* browser = new ReadmeBrowser(this);
    browser->setObjectName(QStringLiteral("txtUsing"));
    browser->setOpenExternalLinks(true);
    // The README names its pictures by their place beside it ("docs/…"), as they are built in.
    browser->setSearchPaths({QStringLiteral(":/help")});
    const std::optional<QString> section = UsingSection();
    // The README is in English: its section is shown as it is.
    browser->setMarkdown(section ? *section
                                 //: %1 is the title of the README's section, which stays in English.
                                 : tr("The README built into this program has no section \"%1\".")
                                       .arg(QLatin1String(UsingSectionTitle)));
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(Px(11250), Px(9750));
}
