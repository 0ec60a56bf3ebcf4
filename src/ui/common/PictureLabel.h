#pragma once

#include <QLabel>
#include <QPixmap>

#include <functional>

// A label that shows a picture drawn for its size, and draws it again whenever its size changes:
// the picture stays sharp at any scale of the window.
class PictureLabel : public QLabel
{
    Q_OBJECT
public:
    using Draw = std::function<QPixmap(QSize size, qreal devicePixelRatio)>;

    explicit PictureLabel(Draw draw, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Draw draw_;
};
