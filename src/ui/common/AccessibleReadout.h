#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What a control the program draws itself (a lamp, the cylinder, a chart, the dial) or a readout box
// tells a screen reader: its name, its role and its value as text ("48.1 %"), read whenever asked.
// A control with a range (the dial) gives its value as a number too, and may take one. It lives on the
// widget as a child object; the widget says when its value may have changed.
class AccessibleReadout : public QObject
{
    Q_OBJECT
public:
    struct Range
    {
        double minimum = 0.0;
        double maximum = 0.0;
        double step = 0.0;
        std::function<double()> current;
        std::function<void(double)> set; // a screen reader sets the value
    };

    // Names widget for screen readers and tells them its value through valueText.
    static AccessibleReadout* Attach(QWidget* widget, QAccessible::Role role, const QString& name,
                                     std::function<QString()> valueText);
    // The readout of widget, or null.
    static AccessibleReadout* Of(const QObject* widget);

    QAccessible::Role role() const { return role_; }
    QString valueText() const { return valueText_(); }
    void setRange(Range range) { range_ = std::move(range); }
    const std::optional<Range>& range() const { return range_; }

    // The value may have changed: a screen reader that listens is told, once per new text.
    void valueChanged();

private:
    AccessibleReadout(QWidget* widget, QAccessible::Role role, std::function<QString()> valueText);

    QWidget* widget_;
    QAccessible::Role role_;
    std::function<QString()> valueText_;
    std::optional<Range> range_;
    QString told_;
};

// "48.1 %" for a box that shows a number, "no reading" for one that shows none ("---").
QString PercentText(const QString& shown);
