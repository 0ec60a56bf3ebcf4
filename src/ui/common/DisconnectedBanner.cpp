/*
 * Adds a bold dark-red label under a window's controls, or finds it again by its object name so a
 * second call only changes its text.
 */
#include "DisconnectedBanner.h"

#include "Twips.h"
#include "Widgets.h"

#include <QLabel>
#include <QLayout>

namespace {
const QString BannerName = QStringLiteral("lblDisconnected");
constexpr int MarginTwips = 240;
} // namespace

QLabel* ShowDisconnectedBanner(QWidget* window, const QString& text)
{
    if (auto* shown = window->findChild<QLabel*>(BannerName, Qt::FindDirectChildrenOnly)) {
        shown->setText(text);
        return shown;
    }
    auto* banner = new QLabel(text, window);
    banner->setObjectName(BannerName);
    banner->setWordWrap(true);
    SetForeground(banner, QColor(160, 0, 0));
    QFont bold = banner->font();
    bold.setBold(true);
    banner->setFont(bold);
    if (QLayout* layout = window->layout()) {
        layout->addWidget(banner);
    } else {
        // Without a layout the banner goes at the window's current bottom edge, inset by the
        // margin on both sides, and the window is fixed one banner height plus half a margin
        // taller.
        const int width = window->width() - 2 * Px(MarginTwips);
        const int height = banner->heightForWidth(width);
        banner->setGeometry(Px(MarginTwips), window->height(), width, height);
        window->setFixedSize(window->width(), window->height() + height + Px(MarginTwips) / 2);
    }
    banner->show();
    return banner;
}
