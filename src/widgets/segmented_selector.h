#pragma once

#include "widgets/pair_selector.h"

namespace tiko {

// Two segments in one pill (the language choice): the chosen one filled in
// purple with white text, the other navy on white.
class SegmentedSelector : public PairSelector {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;
    static constexpr int kFontPx = 19;

    SegmentedSelector(FrameClock& clock, const QString& first, const QString& second, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    QRectF optionArea() const override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tiko
