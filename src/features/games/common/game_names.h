#pragma once

#include "core/number_format.h"

#include <QString>

namespace tiko {

// What a screen reader hears of the pieces of the match, sort and spelling
// games, in the lesson's language and digits.
namespace game_names {

// A chip the child picked and that waits for its partner or bin.
QString picked(const NumFmt& fmt, const QString& label);
// A first option already joined to its partner.
QString joined(const NumFmt& fmt, const QString& label, const QString& partner);
// Told after a join that is right but not the last one.
QString joinedNow(const NumFmt& fmt, const QString& label, const QString& partner);
// A bin and how many items it holds: "Bin: Fruits, 2 items".
QString bin(const NumFmt& fmt, const QString& title, int items);
// Told after an item went into its bin and more are left.
QString placedIn(const NumFmt& fmt, const QString& item, const QString& bin);
// A letter tile, and the same tile once its letter is in the word.
QString tile(const NumFmt& fmt, const QString& letter, bool used);
// The row of slots: the letters placed so far and how many are left.
QString slotRow(const NumFmt& fmt, const QString& placed, int left);

} // namespace game_names

} // namespace tiko
