#pragma once

#include "models/localized_text.h"

#include <QList>

namespace tiko {

// Tiko's phrase book: the fixed sentences around the lessons, and the full
// list of them for the voice studio.
class TikoLines {
public:
    TikoLines() = delete;

    // A praise line, never the same one twice in a row in a run.
    static LocalizedText praise();
    // An encouragement line, never the same one twice in a row in a run;
    // its memory is apart from that of praise.
    static LocalizedText encourage();
    // The line for a lesson's stars, `stars` clamped to 1..3.
    static LocalizedText results(int stars);
    // Every sentence of the phrase book (24), in a fixed order.
    static QList<LocalizedText> all();

    static const QList<LocalizedText>& praiseLines();
    static const QList<LocalizedText>& encourageLines();
};

} // namespace tiko
