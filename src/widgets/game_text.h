#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace tiko {

// One line of text drawn centred on a point, in a given reading direction,
// optionally over a soft shadow. The drawing is kept as an image until the
// text, the style or the screen's pixel ratio changes, so that a frame costs
// one image draw instead of shaping and blurring again.
class GameText {
public:
    struct Style {
        QFont font;
        QColor color = Qt::white;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QColor shadowColor = Qt::transparent; // fully transparent: no shadow
        double shadowBlur = 0.0;              // blur radius, in pixels
        friend bool operator==(const Style&, const Style&) = default;
    };

    GameText() = default;
    GameText(QString text, Style style);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    const Style& style() const { return m_style; }
    void setStyle(const Style& style);

    // The size of the text itself, without its shadow.
    QSizeF textSize() const;
    // How far the shadow reaches past the text on every side.
    double shadowReach() const;

    void paint(QPainter& p, const QPointF& centre) const;

private:
    QImage render(double dpr) const;
    bool hasShadow() const;

    QString m_text;
    Style m_style;
    mutable QImage m_image;
    mutable double m_imageDpr = 0.0;
};

} // namespace tiko
