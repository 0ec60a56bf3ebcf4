// What the display alone costs on this machine: a bare window with two small lamps that change as
// the main window's traffic lamps do while polling at 10 Hz (transmit on at each tick, receive on
// when the reply comes 23 ms later, each grey again 50 ms after), plus a 250-ms tick that does
// nothing. No serial port, no chart, no values: tools/measure-floor runs it like tools/measure-cpu
// runs tessavar, so the two figures can be set side by side.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {
class Lamp : public QWidget
{
public:
    Lamp(QWidget* parent, QColor lit) : QWidget(parent), lit_(lit) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void setLit(bool lit)
    {
        on_ = lit;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), on_ ? lit_ : QColor(192, 192, 192));
    }

private:
    QColor lit_;
    bool on_ = false;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Blink floor"));
    window.resize(800, 600);
    auto* tx = new Lamp(&window, QColor(255, 255, 0));
    auto* rx = new Lamp(&window, QColor(0, 255, 0));
    tx->setGeometry(176, 48, 33, 17);
    rx->setGeometry(208, 48, 33, 17);

    QTimer tick, txOff, reply, rxOff, idle;
    for (QTimer* once : {&txOff, &reply, &rxOff})
        once->setSingleShot(true);
    txOff.setInterval(50);
    reply.setInterval(23);
    rxOff.setInterval(50);
    tick.setInterval(100);
    idle.setInterval(250);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        tx->setLit(true);
        txOff.start();
        reply.start();
    });
    QObject::connect(&txOff, &QTimer::timeout, [&] { tx->setLit(false); });
    QObject::connect(&reply, &QTimer::timeout, [&] {
        rx->setLit(true);
        rxOff.start();
    });
    QObject::connect(&rxOff, &QTimer::timeout, [&] { rx->setLit(false); });
    tick.start();
    idle.start();
    window.show();
    return app.exec();
}
