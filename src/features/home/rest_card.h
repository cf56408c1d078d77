#pragma once

#include "core/number_format.h"
#include "models/profile.h"
#include "widgets/big_card.h"

class QLabel;

namespace tiko {

// What the home screen shows in place of the subjects once the child's play
// time for the day is used up: the moon, that play is over for today, to
// come back tomorrow, and that a grown-up can add time in the parents'
// corner. It has nothing to press: only the parents' button leads on.
class RestCard final : public BigCard {
    Q_OBJECT
public:
    static constexpr double kRadius = 30;
    static constexpr int kMaxWidth = 860;

    explicit RestCard(FrameClock& clock, QWidget* parent = nullptr);

    void setTexts(const NumFmt& fmt, Gender child);
    QString titleText() const;
    QString lineText() const;
    QString grownUpsText() const;

private:
    QLabel* m_title = nullptr;
    QLabel* m_line = nullptr;
    QLabel* m_grownUps = nullptr;
};

} // namespace tiko
