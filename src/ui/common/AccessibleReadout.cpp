#include "AccessibleReadout.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

namespace {

// A readout's interface: the widget's name, description and state, the readout's role and value.
class ReadoutInterface : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    ReadoutInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            if (const AccessibleReadout* r = readout())
                return r->valueText();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && range())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return range() ? QVariant(range()->current()) : QVariant(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (range() && range()->set)
            range()->set(value.toDouble());
    }
    QVariant maximumValue() const override { return range() ? QVariant(range()->maximum) : QVariant(); }
    QVariant minimumValue() const override { return range() ? QVariant(range()->minimum) : QVariant(); }
    QVariant minimumStepSize() const override { return range() ? QVariant(range()->step) : QVariant(); }

private:
    // Looked up each time: the readout goes with the widget, before the interface does.
    const AccessibleReadout* readout() const { return AccessibleReadout::Of(object()); }
    const AccessibleReadout::Range* range() const
    {
        const AccessibleReadout* r = readout();
        return r && r->range() ? &*r->range() : nullptr;
    }
};

QAccessibleInterface* readoutFactory(const QString&, QObject* object)
{
    const AccessibleReadout* readout =
        object && object->isWidgetType() ? AccessibleReadout::Of(object) : nullptr;
    return readout ? new ReadoutInterface(static_cast<QWidget*>(object), readout->role()) : nullptr;
}

} // namespace

AccessibleReadout::AccessibleReadout(QWidget* widget, QAccessible::Role role,
                                     std::function<QString()> valueText)
    : QObject(widget), widget_(widget), role_(role), valueText_(std::move(valueText))
{
    setObjectName(QStringLiteral("accessibleReadout"));
}

AccessibleReadout* AccessibleReadout::Attach(QWidget* widget, QAccessible::Role role, const QString& name,
                                             std::function<QString()> valueText)
{
    // Installed last, the factory is asked before Qt's own for the widgets it knows.
    static const bool installed = [] {
        QAccessible::installFactory(readoutFactory);
        return true;
    }();
    Q_UNUSED(installed);
    auto* readout = new AccessibleReadout(widget, role, std::move(valueText));
    // Qt may have made the widget's interface already (its events do, also with no screen reader
    // listening): that one is dropped, and the next question finds the readout.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(widget);
    if (known && !dynamic_cast<ReadoutInterface*>(known))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    widget->setAccessibleName(name);
    return readout;
}

AccessibleReadout* AccessibleReadout::Of(const QObject* widget)
{
    return widget ? widget->findChild<AccessibleReadout*>(QStringLiteral("accessibleReadout"),
                                                          Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void AccessibleReadout::valueChanged()
{
    // Nobody listens: nothing to work out (the lamps change ten times a second).
    if (!QAccessible::isActive())
        return;
    const QString text = valueText();
    if (text == told_)
        return;
    told_ = text;
    QAccessibleValueChangeEvent event(widget_, range_ ? QVariant(range_->current()) : QVariant(text));
    QAccessible::updateAccessibility(&event);
}

QString PercentText(const QString& shown)
{
    bool number = false;
    shown.trimmed().toDouble(&number);
    //: What a screen reader tells of a box that shows no value ("---").
    return number ? shown.trimmed() + QStringLiteral(" %")
                  : QCoreApplication::translate("AccessibleReadout", "no reading");
}
