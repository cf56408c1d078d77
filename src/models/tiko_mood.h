#pragma once

#include <QString>

#include <array>

namespace tiko {

// Tiko's moods, in this order (the drawing code relies on it).
enum class TikoMood { idle, talking, happy, thinking, encouraging };

inline constexpr std::array<TikoMood, 5> kAllTikoMoods{TikoMood::idle, TikoMood::talking, TikoMood::happy,
                                                       TikoMood::thinking, TikoMood::encouraging};

QString name(TikoMood mood);

} // namespace tiko
