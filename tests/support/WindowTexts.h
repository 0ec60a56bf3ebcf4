#pragma once

#include "VisibleText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

// The texts a window shows, and whether each fits the control that shows it.

// Where a control sits: its objectName and those of its parents up to the window, so that two
// windows built alike give their controls the same keys.
inline QString ControlPath(const QWidget* widget, const QWidget* window)
{
    QStringList names;
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        QString name = w->objectName();
        if (name.isEmpty() && w->parentWidget()) // unnamed: its place among its siblings
            name = QStringLiteral("#%1").arg(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)));
        names.prepend(name);
    }
    return names.join(QLatin1Char('/'));
}

// A caption as it reads: a button's without its Alt key's mark, a label's too when it marks one.
inline QString ShownCaption(const QWidget* widget)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return VisibleText(button->text());
    if (auto* box = qobject_cast<const QGroupBox*>(widget))
        return VisibleText(box->title());
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        if (Qt::mightBeRichText(label->text())) {
            QTextDocument document;
            document.setHtml(label->text());
            return document.toPlainText();
        }
        return label->buddy() ? VisibleText(label->text()) : label->text();
    }
    return {};
}

// The captions of the window's visible labels, buttons and frames, their tooltips ("…/tooltip"),
// the names a screen reader speaks ("…/accessibleName") and the items of lists ("…/itemN"), keyed
// by ControlPath; the window's own title under "".
inline QMap<QString, QString> ShownTexts(QWidget* window)
{
    QMap<QString, QString> texts;
    texts.insert(QString(), window->windowTitle());
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window))
            continue;
        const QString path = ControlPath(w, window);
        const QString caption = ShownCaption(w);
        if (!caption.isEmpty())
            texts.insert(path, caption);
        if (!w->toolTip().isEmpty())
            texts.insert(path + QStringLiteral("/tooltip"), w->toolTip());
        if (!w->accessibleName().isEmpty())
            texts.insert(path + QStringLiteral("/accessibleName"), w->accessibleName());
        if (auto* list = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                texts.insert(path + QStringLiteral("/item%1").arg(i), list->itemText(i));
        }
    }
    return texts;
}

namespace WindowTextsDetail {

// The room a button's style leaves for its caption (and icon).
inline QRect ButtonContents(const QAbstractButton* button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return button->style()->subElementRect(element, &option, button);
}

inline QString Clip(const QWidget* widget, const QWidget* window, const QString& text, QSize needed,
                    QSize room)
{
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1 \"%2\" needs %3×%4 px, has %5×%6")
        .arg(ControlPath(widget, window), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

} // namespace WindowTextsDetail

// The visible captions of the window that do not fit their controls, each as "path "text" needs
// w×h px, has w×h"; none when everything can be read whole.
inline QStringList ClippedTexts(QWidget* window)
{
    using namespace WindowTextsDetail;
    QStringList clipped;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window))
            continue;
        const QString text = ShownCaption(w);
        if (text.isEmpty())
            continue;
        const QFontMetrics metrics = w->fontMetrics();
        QString fault;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const int margin = label->margin();
            const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
            const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
            QSize needed = metrics
                               .boundingRect(QRect(room.topLeft(), QSize(room.width(), 100000)),
                                             flags | int(Qt::AlignLeft | Qt::AlignTop), text)
                               .size();
            // A single line is cut where its ink is, not where the font's line box ends: "OIL" needs
            // no room for descenders.
            if (!text.contains(QLatin1Char('\n')) && needed.width() <= room.width())
                needed.setHeight(metrics.ascent() + std::max(0, metrics.tightBoundingRect(text).bottom()));
            fault = Clip(w, window, text, needed, room.size());
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            // The title sits inside the frame's top edge, indented by the frame's corner.
            const QSize needed(metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth(),
                               metrics.height());
            fault = Clip(w, window, text, needed, box->size());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QStyle::SubElement element = qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                               : qobject_cast<QRadioButton*>(w)
                                                   ? QStyle::SE_RadioButtonContents
                                                   : QStyle::SE_PushButtonContents;
            QSize needed(metrics.horizontalAdvance(text), metrics.height());
            if (!button->icon().isNull())
                needed.rwidth() += button->iconSize().width() + 4;
            fault = Clip(w, window, text, needed, ButtonContents(button, element).size());
        }
        if (!fault.isEmpty())
            clipped << fault;
    }
    return clipped;
}
