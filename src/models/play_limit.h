#pragma once

#include "models/json_write.h"

#include <QDate>
#include <QJsonObject>

#include <array>
#include <optional>

namespace tiko {

struct LessonPlay;

// A child's daily play limit, chosen by a parent, and the one day it is
// counted on: the latest local day play was seen. Play dated earlier than
// that day (the computer's clock was set back) counts on it as well, so a
// clock turned back finds the day already spent rather than a fresh one.
struct PlayLimit {
    // The parents' choices, in minutes; 0 is no limit.
    static constexpr std::array<int, 5> kChoices{0, 15, 30, 45, 60};
    // What a parent adds to a day that is used up.
    static constexpr int kExtensionMinutes = 15;

    int minutes = 0;      // 0: no limit
    QDate day;            // the latest day play was counted on
    int seconds = 0;      // play counted on `day`
    int extraMinutes = 0; // added by a parent on `day`

    bool isOn() const { return minutes > 0; }
    // The day that play or a check on `today` counts on.
    QDate countedDay(QDate today) const;

    PlayLimit withMinutes(int minutes) const;
    // `seconds` of play on `date`: a later day starts afresh, the same or an
    // earlier one adds to the day kept.
    PlayLimit withPlay(QDate date, int seconds) const;
    // Every day of a lesson's play, oldest first.
    PlayLimit withPlay(const LessonPlay& play) const;
    // kExtensionMinutes more on the day `today` counts on.
    PlayLimit extended(QDate today) const;

    // Seconds of play `today` counts as spent, with `unsaved` seconds not in
    // the record yet (the lesson on screen).
    int secondsUsed(QDate today, int unsaved = 0) const;
    // Seconds still to play `today`; none without a limit. Never below 0.
    std::optional<int> secondsLeft(QDate today, int unsaved = 0) const;
    // The limit is on and nothing is left.
    bool isUp(QDate today, int unsaved = 0) const;

    bool isEmpty() const { return *this == PlayLimit{}; }
    // {"minutes": 30, "day": "2027-01-04", "seconds": 1200, "extraMinutes": 15}
    json::Ordered toJson() const;
    // Fields left out read as 0 (no limit) and no day; a wrong type or a bad
    // date throws.
    static PlayLimit fromJson(const QJsonObject& json);
    friend bool operator==(const PlayLimit&, const PlayLimit&) = default;
};

} // namespace tiko
