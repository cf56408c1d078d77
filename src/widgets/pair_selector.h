#pragma once

#include "core/app_api.h"
#include "platform/animation/animated_value.h"

#include <QWidget>

namespace tiko {

// The behaviour the two-option selectors share: one of two options is
// current; a click or tap on an option, the arrow keys (in reading
// direction), Home / End or Space choose; the marker glides over 200 ms.
// Option 0 comes first in reading order. Subclasses only draw. Its owner
// names it; a screen reader hears the current option as its description.
class TIKO_APP_API PairSelector : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGlideMs = 200;

    PairSelector(FrameClock& clock, const QString& first, const QString& second, QWidget* parent = nullptr);

    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    QString optionText(int index) const { return m_options[index == 0 ? 0 : 1]; }
    void setOptionText(int index, const QString& text);

    // The box of option `index` on screen.
    QRectF optionRect(int index) const;

signals:
    // After the child or the program changed the current option.
    void currentIndexChanged(int index);

protected:
    // Where the options sit; the default splits the widget in two halves.
    virtual QRectF optionArea() const { return QRectF(rect()); }
    // The marker's place: 0 on option 0, 1 on option 1, in between while gliding.
    double markerPosition() const { return m_marker.value(); }
    QRectF markerRect() const;

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    AnimatedValue<double> m_marker;
    QString m_options[2];
    int m_current = 0;
};

} // namespace tiko
