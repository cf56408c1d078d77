#pragma once

#include <QColor>
#include <QFont>
#include <QMap>
#include <QPalette>
#include <QString>
#include <QStringList>

class QApplication;

namespace tiko {

namespace colors {
inline const QColor kAccent{0x7B, 0x5C, 0xFA};   // purple: selection and accent
inline const QColor kCream{0xFF, 0xF7, 0xEC};    // page background
inline const QColor kNavy{0x2B, 0x2D, 0x42};     // text
inline const QColor kRight{0x34, 0xC7, 0x7B};    // right or done
inline const QColor kWrong{0xFF, 0x6B, 0x6B};    // wrong
inline const QColor kWrongLight{0xFF, 0xE3, 0xE3};
inline const QColor kErrorText{0xE0, 0x3E, 0x3E}; // a message in red, dark enough to read on white
inline const QColor kRevealLight{0xE6, 0xFF, 0xF1};
} // namespace colors

inline const QString kFontFamily = QStringLiteral("Cairo");

// Cairo, then the colour emoji fonts: a character Cairo lacks (an emoji, even
// one written without its colour selector) is drawn in colour, never by
// whatever monochrome font the system would pick. Where the system names
// each weight's file a family of its own (Windows: "Cairo Black"), that
// family comes first, so the weight is the file's and not a synthesised one.
QStringList appFontFamilies(int weight = QFont::Normal);
// The family the system gave the Cairo file of the weight nearest `weight`,
// from what loadAppFonts registered (file weight -> family); Cairo itself
// when nothing was registered.
QString cairoFamilyFor(int weight, const QMap<int, QString>& registered);
// The application font at a pixel size and weight, with that fallback.
QFont appFont(double pixelSize, int weight = QFont::Normal);

// The one light theme of the application, in the forms Qt Widgets take it.
struct Theme {
    QPalette palette;
    QFont font;
    QString styleSheet;
};

Theme buildTheme();
void applyTheme(QApplication& app, const Theme& theme);

// Registers the Cairo font files of the assets folder; returns how many
// loaded. Missing files leave the system font in place, with a log line.
int loadAppFonts(const QString& fontsFolder);

} // namespace tiko
