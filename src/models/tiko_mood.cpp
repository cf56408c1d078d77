/*
 * Gives each mood its text name; a value outside the enumerators yields a null string rather than
 * some default mood.
 */
#include "models/tiko_mood.h"

namespace tiko {

QString name(TikoMood mood)
{
    switch (mood) {
    case TikoMood::idle: return QStringLiteral("idle");
    case TikoMood::talking: return QStringLiteral("talking");
    case TikoMood::happy: return QStringLiteral("happy");
    case TikoMood::thinking: return QStringLiteral("thinking");
    case TikoMood::encouraging: return QStringLiteral("encouraging");
    }
    return {};
}

} // namespace tiko
