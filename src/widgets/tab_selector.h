#pragma once

#include "widgets/pair_selector.h"

namespace tiko {

// Two tabs side by side (the rewards screen): the chosen tab's label in
// purple on a white tab with a purple bar beneath, the other in grey.
class TabSelector : public PairSelector {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;
    static constexpr int kFontPx = 20;

    TabSelector(FrameClock& clock, const QString& first, const QString& second, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tiko
