#pragma once

#include "models/app_lang.h"

#include <QString>
#include <QStringList>

namespace tiko {

// The texts of the rewards screen, in one language; numbers come formatted.
struct RewardsTexts {
    QString title;
    QString stickersTab;
    QString looksTab;

    static const RewardsTexts& of(AppLang lang);

    QString starTotal(const QString& stars) const;
    QString nextSticker(const QString& stars) const;
    QString unlocksAt(const QString& stars) const;

    AppLang lang = AppLang::ar;
};

// The 30 stickers of the album, in album order.
const QStringList& stickerEmojis();

} // namespace tiko
