/*
 * Builds a fixed-size frameless splash window: a banner frame, a version line, a blue
 * right-aligned status label and a thin border raised over all of it, then centres it on the
 * primary screen's free area. The constructor lays everything out once; showScanning later only
 * rewrites the status label with the port being tried.
 */
#include "frmSplash.h"

#include "Artwork.h"
#include "Banner.h"
#include "Version.h"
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
               tr("Version: %1").arg(QLatin1String(TessavarVersion)), Qt::AlignLeft | Qt::AlignVCenter);
    lblScan_ = PlaceLabel(this, QStringLiteral("lblScan"), TwipsRect(3000, 2040, 4395, 375), QString(),
                          Qt::AlignRight | Qt::AlignVCenter);
    SetForeground(lblScan_, QColor(0, 0, 192));
    // The window system gives a splash no border of its own: a single line drawn over the edge.
    auto* border = Place<QFrame>(this, QStringLiteral("border"), rect());
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Lets clicks fall through this full-window overlay to the widgets beneath it.
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetForeground(border, QColor(64, 64, 64));
    border->raise();
    // With no primary screen the window keeps its default position instead of being centred.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::showScanning(int port)
{
    //: %1 is the number of the port tried.
    lblScan_->setText(tr("Looking for the controller: USB Port %1").arg(port));
}
