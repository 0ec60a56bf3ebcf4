#include "Banner.h"

#include "Artwork.h"
#include "PictureLabel.h"
#include "Widgets.h"

#include <QCoreApplication>
#include <QFrame>

void BuildBanner(QFrame* frame)
{
    SetBackground(frame, Qt::white);
    frame->setFrameShape(QFrame::NoFrame);
    Place<PictureLabel>(frame, QStringLiteral("Image1"), TwipsRect(120, 240, 1695, 1500), &Artwork::Logo);

    // The maker's name and address: only the country has a name of its own in other languages.
    const QString lines[] = {QStringLiteral("Tessavar Instruments"),
                             //: The maker's town and country, on the banner of the main window.
                             QCoreApplication::translate("Banner", "Tampere, Finland"),
                             QStringLiteral("tessavar@example.com")};
    const QRect places[] = {TwipsRect(2160, 120, 4695, 495), TwipsRect(2160, 720, 4695, 495),
                            TwipsRect(2160, 1200, 3135, 495)};
    const QColor colours[] = {QColor(0, 0, 255), QColor(0, 0, 255), QColor(0, 0, 192)};
    for (int i = 0; i < 3; ++i) {
        auto* label = PlaceLabel(frame, QStringLiteral("Label13(%1)").arg(i), places[i], lines[i]);
        label->setFont(SansFont(12, true));
        SetBackground(label, Qt::white);
        SetForeground(label, colours[i]);
    }
}
