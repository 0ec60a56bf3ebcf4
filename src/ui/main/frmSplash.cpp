#include "frmSplash.h"

#include "Artwork.h"
#include "Banner.h"
#include "Widgets.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowIcon(Artwork::AppIcon());
    setFont(SansFont(8.25));
    SetBackground(this, Qt::white);
    setFixedSize(Px(7515), Px(2595));
    auto* banner = Place<QFrame>(this, QStringLiteral("Frame1"), TwipsRect(0, 0, 6735, 1815));
    BuildBanner(banner);
    PlaceLabel(this, QStringLiteral("lblVersion"), TwipsRect(120, 2040, 7335, 375),
               QStringLiteral("Version: 2.0.0"), Qt::AlignLeft | Qt::AlignVCenter);
    lblScan_ = PlaceLabel(this, QStringLiteral("lblScan"), TwipsRect(3000, 2040, 4395, 375), QString(),
                          Qt::AlignRight | Qt::AlignVCenter);
    SetForeground(lblScan_, QColor(0, 0, 192));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::showScanning(int port)
{
    lblScan_->setText(tr("Looking for the controller: USB Port %1").arg(port));
}
