#pragma once

#include <QColor>
#include <QFont>
#include <QMap>
#include <QPalette>
#include <QString>
#include <QStringList>

class QApplication;

namespace tiko {

// Every colour of the program, named by what it is for: the screens, the
// shared widgets, the question pictures, the games and the mascot take
// theirs from here.
namespace palette {
// Text, from the darkest to the faintest
inline const QColor ink{0x2B, 0x2D, 0x42};
inline const QColor inkSubtitle{0x5C, 0x5E, 0x78}; // a second line under a title
inline const QColor inkSoft{0x6B, 0x6E, 0x85};     // instructions and counts beside the main text
inline const QColor inkLabel{0x6E, 0x70, 0x90};    // the caption over a field
inline const QColor inkIdle{0x7A, 0x7C, 0x93};     // a tab not chosen
inline const QColor inkMeta{0x8A, 0x8C, 0xA0};     // the details of a row
inline const QColor muted{0x9A, 0x9C, 0xB0};       // what is locked, not earned yet or quiet
inline const QColor emptyMark{0xB8, 0xBA, 0xCB};   // a mark for something not there yet

// Surfaces
inline const QColor page{0xFF, 0xF7, 0xEC};     // the cream behind every screen
inline const QColor surface{0xFF, 0xFF, 0xFF};  // cards and the white of the pictures
inline const QColor scrim{0x2B, 0x2D, 0x42, 110}; // over the screen behind a dialog

// Accent and answers
inline const QColor accent{0x7B, 0x5C, 0xFA}; // purple: selection and accent
inline const QColor success{0x34, 0xC7, 0x7B}; // right or done
inline const QColor successLight{0xE6, 0xFF, 0xF1};
inline const QColor error{0xFF, 0x6B, 0x6B}; // wrong
inline const QColor errorLight{0xFF, 0xE3, 0xE3};
inline const QColor errorText{0xE0, 0x3E, 0x3E}; // a message in red, dark enough to read on white
inline const QColor gold{0xFF, 0xC5, 0x3D};      // stars, rewards and what is open to play
inline const QColor pink{0xFF, 0x6F, 0xA5};      // stickers, playing again, the voice studio
inline const QColor sky{0x4C, 0xC9, 0xF0};

// Lavender: the rest state of what can be chosen
inline const QColor lavender{0xE4, 0xE1, 0xF5};      // an option or a slot at rest
inline const QColor selectedFill{0xED, 0xE7, 0xFF};  // a chosen chip or row
inline const QColor outline{0xD8, 0xD2, 0xF5};       // the border of fields and choices
inline const QColor disabled{0xC9, 0xC2, 0xE8};      // a button that cannot be pressed
inline const QColor disabledText{0xF4, 0xF1, 0xFF};
inline const QColor sliderRest{0xE3, 0xDD, 0xFE};    // a slider's track beyond its value
inline const QColor tabTrack{0xEF, 0xEA, 0xFF};
inline const QColor progressTrack{0xE8, 0xE4, 0xF6};
inline const QColor currentRow{0xEE, 0xE8, 0xFF};
inline const QColor hoverRow{0xF7, 0xF5, 0xFC};

// Greys and other tracks
inline const QColor barTrack{0xED, 0xED, 0xF3};      // a progress bar's empty part
inline const QColor switchOff{0xC9, 0xCB, 0xD6};     // a switch's track when off
inline const QColor lockedNode{0xD5, 0xD7, 0xE0};    // a lesson not open yet
inline const QColor lockedSticker{0xE8, 0xE8, 0xEF}; // a sticker not earned yet
inline const QColor recordingFill{0xFF, 0xE6, 0xEE}; // a line while it records

// Black at a share: shadows and quiet lines
inline const QColor shadowLight{0, 0, 0, 20};  // 8 %
inline const QColor quietBorder{0, 0, 0, 31};  // 12 %
inline const QColor shadowStrong{0, 0, 0, 66}; // 26 %

// The balloon game
namespace balloons {
inline const QColor colours[] = {pink, accent, success, QColor(0xFF, 0x9F, 0x1C), sky};
inline const QColor cooling{0x9E, 0x9E, 0x9E}; // a balloon that cannot be popped yet
inline const QColor skyTop{0xBD, 0xE7, 0xFF};
inline const QColor skyBottom{0xEA, 0xF7, 0xFF};
} // namespace balloons

// The tints of the sort activity's bins, in turn
inline const QColor binTints[] = {{0xE8, 0xF0, 0xFF}, {0xFF, 0xEE, 0xF5}, {0xE9, 0xFB, 0xF1}, {0xFF, 0xF4, 0xDE}};

// The measuring pictures
namespace measures {
inline const QColor orange{0xFF, 0x9F, 0x1C};  // a cone, among the solids
inline const QColor mercury{0xE5, 0x39, 0x35}; // a thermometer's column
inline const QColor glass{0xF2, 0xF6, 0xFB};   // a thermometer's tube
} // namespace measures

// Money in the pictures
namespace money {
inline const QColor noteGreen{0x6F, 0xBF, 0x73};
inline const QColor noteSalmon{0xE9, 0x96, 0x7A};
inline const QColor noteBlue{0x7F, 0xB3, 0xD5};
inline const QColor gold{0xD4, 0xAF, 0x37};
inline const QColor silver{0xC0, 0xC0, 0xC0};
} // namespace money

// The mascot
namespace mascot {
inline const QColor skin{0xF9, 0xCC, 0xA8};
inline const QColor neck{0xE4, 0xAA, 0x84};
inline const QColor hair{0x5A, 0x36, 0x26};
inline const QColor mouth{0xB5, 0x2D, 0x48};
inline const QColor cheek{0xFF, 0x8F, 0xAB};
inline const QColor bubble{0xDD, 0xE0, 0xEA};
inline const QColor crown{0xFF, 0xD1, 0x66};
inline const QColor cape{0xD6, 0x28, 0x39};
inline const QColor goggleFrame{0x5B, 0x5F, 0x7A};
inline const QColor goggleLens{0xA8, 0xE6, 0xFF};
} // namespace mascot
} // namespace palette

inline const QString kFontFamily = QStringLiteral("Cairo");
// The colour emoji fonts of the two systems the program runs on; whichever
// is installed draws the emoji, the other name is skipped.
inline const QStringList kEmojiFamilies{QStringLiteral("Noto Color Emoji"), QStringLiteral("Segoe UI Emoji")};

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
