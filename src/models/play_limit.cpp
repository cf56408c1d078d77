/*
 * Counts a child's play against a daily limit, with one day kept in the record. Play comes in
 * through withPlay, and secondsUsed, secondsLeft and isUp weigh it against the minutes allowed.
 * The seconds and the extra minutes belong to the kept day and are reset together when a later one
 * begins, while the limit itself stays. Changes return a copy.
 */
#include "models/play_limit.h"

#include "models/errors.h"
#include "models/json_read.h"
#include "models/play_history.h"

#include <algorithm>

namespace tiko {

namespace {
int integer(double value) { return json::truncateToInt(value); }
} // namespace

QDate PlayLimit::countedDay(QDate today) const
{
    // With the 5th kept, a check on the 4th counts on the 5th and a check on the 6th on the 6th.
    return day.isValid() && day > today ? day : today;
}

// Play already counted on the day stays, so a new limit applies to it at once.
PlayLimit PlayLimit::withMinutes(int newMinutes) const
{
    PlayLimit next = *this;
    next.minutes = std::max(0, newMinutes);
    return next;
}

PlayLimit PlayLimit::withPlay(QDate date, int playSeconds) const
{
    if (!date.isValid() || playSeconds <= 0)
        return *this;
    PlayLimit next = *this;
    // With 600 seconds kept on the 5th, 60 more dated the 4th make 660 on the 5th; dated the 6th
    // they make 60 on the 6th.
    if (!day.isValid() || date > day) {
        next.day = date;
        next.seconds = playSeconds;
        next.extraMinutes = 0;
    } else {
        next.seconds += playSeconds;
    }
    return next;
}

PlayLimit PlayLimit::withPlay(const LessonPlay& play) const
{
    PlayLimit next = *this;
    // QMap runs by ascending date, so play across midnight ends on the later day with only that
    // day's seconds.
    for (auto it = play.days.cbegin(); it != play.days.cend(); ++it)
        next = next.withPlay(it.key(), it.value().seconds);
    return next;
}

PlayLimit PlayLimit::extended(QDate today) const
{
    PlayLimit next = *this;
    // The new day has to start first, or the extra minutes would land on the old one and be lost
    // with it.
    if (!day.isValid() || today > day) {
        next.day = today;
        next.seconds = 0;
        next.extraMinutes = 0;
    }
    next.extraMinutes += kExtensionMinutes;
    return next;
}

int PlayLimit::secondsUsed(QDate today, int unsaved) const
{
    const bool sameDay = day.isValid() && countedDay(today) == day;
    return (sameDay ? seconds : 0) + std::max(0, unsaved);
}

std::optional<int> PlayLimit::secondsLeft(QDate today, int unsaved) const
{
    if (!isOn())
        return std::nullopt;
    const bool sameDay = day.isValid() && countedDay(today) == day;
    // With 30 minutes, 15 extra and 2400 seconds used, 2700 - 2400 leaves 300.
    const int allowed = (minutes + (sameDay ? extraMinutes : 0)) * 60;
    return std::max(0, allowed - secondsUsed(today, unsaved));
}

bool PlayLimit::isUp(QDate today, int unsaved) const
{
    const std::optional<int> left = secondsLeft(today, unsaved);
    return left && *left == 0;
}

json::Ordered PlayLimit::toJson() const
{
    json::Ordered out = json::Ordered::object({{"minutes", minutes}});
    // Seconds and extra minutes mean nothing without the day they count on.
    if (day.isValid()) {
        out.append(QStringLiteral("day"), day.toString(Qt::ISODate));
        out.append(QStringLiteral("seconds"), seconds);
        out.append(QStringLiteral("extraMinutes"), extraMinutes);
    }
    return out;
}

PlayLimit PlayLimit::fromJson(const QJsonObject& json)
{
    PlayLimit limit;
    limit.minutes = std::max(0, integer(json::optionalNumber(json, QStringLiteral("minutes")).value_or(0)));
    if (const auto day = json::optionalString(json, QStringLiteral("day"))) {
        limit.day = QDate::fromString(*day, Qt::ISODate);
        if (!limit.day.isValid())
            throw FormatError(QStringLiteral("\"%1\" is not a date").arg(*day));
    }
    // A negative number reads as 0 here instead of throwing.
    limit.seconds = std::max(0, integer(json::optionalNumber(json, QStringLiteral("seconds")).value_or(0)));
    limit.extraMinutes = std::max(0, integer(json::optionalNumber(json, QStringLiteral("extraMinutes")).value_or(0)));
    return limit;
}

} // namespace tiko
