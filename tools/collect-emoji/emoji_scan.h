#pragma once

#include <QString>
#include <QStringList>

namespace tiko::emojiscan {

// Every emoji that the content files (assets/content) and the program's
// sources (src) of a checkout use, sorted by key.
QStringList emojiUsedIn(const QString& checkout);

// The keys listed in the shipped set's list of emoji the package has no
// picture for (they fall back to the emoji font).
QStringList keysNotInPackage(const QString& emojiFolder);

inline const QString kNotInPackageFile = QStringLiteral("not-in-package.txt");

} // namespace tiko::emojiscan
