#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

const QString Organisation = QStringLiteral("Tessavar");
const QString Application = QStringLiteral("Tessavar");

// Pixels of a title bar that must show for the window to be taken hold of and moved.
constexpr int TitleGrip = 100;

// What restoreGeometry() takes, and the frame it stood in, which that does not tell.
QString geometryKey(const QString& name)
{
    return QStringLiteral("windows/%1/geometry").arg(name);
}

QString frameKey(const QString& name)
{
    return QStringLiteral("windows/%1/frame").arg(name);
}

QList<QRect> availableAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

// The window's frame: the one the window system gave it once shown; before that a guess, a title
// bar and borders as wide as the style draws them on a window of its own.
QMargins frameOf(const QWidget* window)
{
    if (const QWindow* shown = window->windowHandle(); shown && !shown->frameMargins().isNull())
        return shown->frameMargins();
    const QStyle* style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    return {border, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), border, border};
}

// Restores the window where it was kept, if that still shows on a screen: restoreGeometry() would
// move a window from a screen that is gone, or off the screens' edges, to a place the user never
// chose, and lets a title bar stand above the top of a screen.
bool restore(QWidget* window, const QSettings& settings, const QString& name, const QMargins& frame)
{
    const QRect keptFrame = settings.value(frameKey(name)).toRect();
    const QList<QRect> areas = availableAreas();
    if (!ShowsOnScreens(keptFrame, frame.top(), areas) ||
        !window->restoreGeometry(settings.value(geometryKey(name)).toByteArray()))
        return false;
    // A maximised window goes wherever the window system puts it.
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return true;
    return ShowsOnScreens(window->geometry().marginsAdded(frame), frame.top(), areas);
}

void placeFitted(QWidget* window, QSize laidOut, WindowFit fit, const QMargins& frame)
{
    window->setWindowState(Qt::WindowNoState);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(laidOut);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize size =
        FittedSize(laidOut, area.size().shrunkBy(frame), fit).expandedTo(window->minimumSize());
    if (window->parentWidget() && window->windowType() == Qt::Dialog) {
        window->resize(size);
        window->setAttribute(Qt::WA_Moved, false); // Qt centres it over its parent
        return;
    }
    window->setGeometry(QRect(CentredIn(area, size, frame), size));
}

// Keeps a window's geometry in the settings each time the program hides it.
class GeometryKeeper : public QObject
{
public:
    GeometryKeeper(QWidget* window, const QString& name) : QObject(window), name_(name)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A spontaneous hide is the window system's, such as minimising: the window is still open.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            keep(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void keep(const QWidget* window) const
    {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application);
        settings.setValue(geometryKey(name_), window->saveGeometry());
        settings.setValue(frameKey(name_), window->frameGeometry());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            qWarning("The place of the window could not be kept in %s", qPrintable(settings.fileName()));
    }

    QString name_;
};

} // namespace

QSize FittedSize(QSize size, QSize room, WindowFit fit)
{
    if (fit == WindowFit::EachSide)
        return size.boundedTo(room);
    const double k =
        std::min({1.0, double(room.width()) / size.width(), double(room.height()) / size.height()});
    if (k >= 1.0)
        return size;
    // Rounded: the side that fits exactly stays exact, and no side rounds past the room.
    return {qRound(size.width() * k), qRound(size.height() * k)};
}

bool ShowsOnScreens(const QRect& frame, int titleHeight, const QList<QRect>& areas)
{
    const QRect title(frame.topLeft(), QSize(frame.width(), std::clamp(titleHeight, 1, frame.height())));
    const bool titleShows = std::any_of(areas.begin(), areas.end(), [&](const QRect& area) {
        const QRect shown = area.intersected(title);
        return shown.height() == title.height() && shown.width() >= std::min(TitleGrip, title.width());
    });
    if (!titleShows)
        return false;
    QRegion shown;
    for (const QRect& area : areas)
        shown += area.intersected(frame);
    qint64 shownArea = 0;
    for (const QRect& part : shown)
        shownArea += qint64(part.width()) * part.height();
    return 2 * shownArea >= qint64(frame.width()) * frame.height();
}

QPoint CentredIn(const QRect& area, QSize size, const QMargins& frame)
{
    const QPoint centred(area.x() + (area.width() - size.width()) / 2,
                         area.y() + (area.height() - size.height()) / 2);
    return {std::max(centred.x(), area.left() + frame.left()),
            std::max(centred.y(), area.top() + frame.top())};
}

void PlaceWindow(QWidget* window, const QString& name, WindowFit fit)
{
    // A window with a layout takes the size it asks for, as it would when shown.
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    const QSize laidOut = window->size();
    const QMargins frame = frameOf(window);
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application);
    if (!restore(window, settings, name, frame))
        placeFitted(window, laidOut, fit, frame);
    new GeometryKeeper(window, name);
}
