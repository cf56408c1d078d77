#pragma once

#include <QByteArrayView>

#include <array>
#include <stdexcept>

namespace tiko::fuzz {

// Thrown when an input makes the code break a promise it makes (a question
// whose answer is not among its options, a stored record that does not read
// back as written). Rejecting bad input with the program's own errors is
// fine; anything else that escapes an entry, or a sanitizer report, is a
// finding.
class Broken : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Each entry feeds one input through the program's own loading code, the way
// a content file, a stored value or an asset listing would reach it.

// The bytes as a content file: parsed, and loaded through the repository.
void contentFile(QByteArrayView input);
// The bytes as a content file; every activity that loads is built with a few
// seeds and its questions checked.
void questions(QByteArrayView input);
// The bytes as the stored "profiles", "settings" and "playHistory" values, read by their
// notifiers from a store in memory.
void storedRecords(QByteArrayView input);
// The bytes as the asset listing, one path a line, indexed by the clip
// library's file-name matcher.
void clipNames(QByteArrayView input);

struct Entry {
    const char* name; // also the folder of its corpus and regression inputs
    void (*run)(QByteArrayView input);
};

inline constexpr std::array<Entry, 4> kEntries{{
    {"content", contentFile},
    {"questions", questions},
    {"stored", storedRecords},
    {"clip_names", clipNames},
}};

// Qt's log lines are dropped: bad inputs are logged on purpose, and a line
// per input would only slow the run.
void silenceLog();

} // namespace tiko::fuzz
