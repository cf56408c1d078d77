/*
 * Turns the shared colours and the sizes below into a palette, a default font and one style sheet,
 * and hands all three to Qt. loadAppFonts has to run first: it fills a map from file weight to
 * family name, and every font made by appFont picks its family from that map at that moment. A
 * font made earlier names plain Cairo and is not updated afterwards.
 */
#include "core/theme.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFontDatabase>
#include <QRegularExpression>

#include <cstdlib>
#include <limits>

namespace tiko {

namespace {

constexpr int kBodyPixelSize = 18;
// A floor for the button's content only. The style sheet puts the padding around it, so a button
// is at least 64 + 2 * 28 = 120 pixels wide and 64 + 2 * 12 = 88 high.
constexpr int kButtonMinSize = 64;
constexpr int kButtonPadH = 28;
constexpr int kButtonPadV = 12;
constexpr int kButtonFontPx = 22;
constexpr int kButtonWeight = 800;
constexpr int kButtonRadius = 24;
constexpr int kFieldRadius = 18;
constexpr int kScrollBarWidth = 10; // the thumb is 6 of it, 2 clear on each side
constexpr int kThumbMinLength = 40;
constexpr int kTipRadius = 8;
constexpr int kTipFontPx = 16;

// Scroll bars: a slim rounded thumb on no track and without arrows. The
// accent purple reads on white, on the lavender of the game cards and on
// dark pages alike; a thin light rim keeps it apart from a dark page.
// Tool tips: a white rounded card in the application's font, not the
// system's yellow box.
QString scrollBarAndTipSheet()
{
    // Each arg call fills the lowest marker left, wherever it occurs, so the calls must keep the
    // order of the numbers. The radius is (10 - 4) / 2 = 3, half of the 6 pixel thumb, which makes
    // its ends fully round.
    return QStringLiteral(
               "QScrollBar:vertical { background: transparent; width: %1px; margin: 2px; border: none; }"
               "QScrollBar:horizontal { background: transparent; height: %1px; margin: 2px; border: none; }"
               "QScrollBar::handle { background: %2; border: 1px solid rgba(255, 255, 255, 110);"
               " border-radius: %3px; }"
               "QScrollBar::handle:vertical { min-height: %4px; }"
               "QScrollBar::handle:horizontal { min-width: %4px; }"
               "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: %5; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
               "QToolTip { background: white; color: %6; border: 2px solid %2; border-radius: %7px;"
               " padding: 4px 10px; font-family: \"%8\"; font-size: %9px; font-weight: 700; }")
        .arg(kScrollBarWidth)
        .arg(palette::accent.name())
        .arg((kScrollBarWidth - 4) / 2)
        .arg(kThumbMinLength)
        .arg(palette::accent.darker(120).name(), palette::ink.name())
        .arg(kTipRadius)
        .arg(kFontFamily)
        .arg(kTipFontPx);
}

QString styleSheetFor()
{
    const QString accent = palette::accent.name();
    // The call with six colours fills %9 to %14 in one go, which leaves %15 for the field radius.
    // The scroll bar sheet is appended after the last arg, with its own markers already filled, so
    // the two numberings do not mix.
    return QStringLiteral(
               "QPushButton { background: %1; color: white; min-width: %2px; min-height: %2px;"
               " padding: %3px %4px; font-family: \"%5\"; font-size: %6px; font-weight: %7;"
               " border: none; border-radius: %8px; }"
               "QPushButton:hover { background: %9; }"
               "QPushButton:pressed { background: %10; }"
               "QPushButton:disabled { background: %11; color: %12; }"
               "QLineEdit { background: white; color: %13; border: 2px solid %14;"
               " border-radius: %15px; padding: 10px 16px; }"
               "QLineEdit:focus { border-color: %1; }")
        .arg(accent)
        .arg(kButtonMinSize)
        .arg(kButtonPadV)
        .arg(kButtonPadH)
        .arg(kFontFamily)
        .arg(kButtonFontPx)
        .arg(kButtonWeight)
        .arg(kButtonRadius)
        .arg(palette::accent.lighter(112).name(), palette::accent.darker(115).name(), palette::disabled.name(),
             palette::disabledText.name(), palette::ink.name(), palette::outline.name())
        .arg(kFieldRadius)
        + scrollBarAndTipSheet();
}

} // namespace

namespace {
// The weight of each Cairo file loaded, and the family the system filed it
// under. Written once at start-up, before any font is asked for.
QMap<int, QString>& registeredCairo()
{
    // Created on the first call, so it does not depend on the order in which globals are
    // initialised.
    static QMap<int, QString> families;
    return families;
}
} // namespace

QString cairoFamilyFor(int weight, const QMap<int, QString>& registered)
{
    QString best = kFontFamily;
    int distance = std::numeric_limits<int>::max();
    // The map runs from light to heavy and only a strictly smaller distance replaces the best, so
    // a tie goes to the lighter file: with 400 and 700 registered, 550 is 150 from both and gets
    // 400.
    for (auto it = registered.cbegin(); it != registered.cend(); ++it) {
        if (std::abs(it.key() - weight) < distance) {
            distance = std::abs(it.key() - weight);
            best = it.value();
        }
    }
    return best;
}

QStringList appFontFamilies(int weight)
{
    QStringList families{cairoFamilyFor(weight, registeredCairo())};
    // Plain Cairo follows a family such as "Cairo Black" as a fallback, and is not listed twice
    // when it is already first.
    if (families.first() != kFontFamily)
        families.append(kFontFamily);
    return families + kEmojiFamilies;
}

QFont appFont(double pixelSize, int weight)
{
    QFont font;
    font.setFamilies(appFontFamilies(weight));
    // Qt accepts only pixel sizes above zero, so a size that rounds to 0, such as 0.4, becomes 1.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setWeight(QFont::Weight(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

Theme buildTheme()
{
    Theme theme;
    QPalette& p = theme.palette;
    p.setColor(QPalette::Window, palette::page);
    p.setColor(QPalette::WindowText, palette::ink);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, palette::page);
    p.setColor(QPalette::Text, palette::ink);
    // The brightest channel of ink is 66, so a factor of 250 raises it to about 165: a hint paler
    // than typed text.
    p.setColor(QPalette::PlaceholderText, palette::ink.lighter(250));
    p.setColor(QPalette::Button, palette::accent);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, palette::accent);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, palette::ink);
    p.setColor(QPalette::Link, palette::accent);

    theme.font = appFont(kBodyPixelSize);
    theme.styleSheet = styleSheetFor();
    return theme;
}

void applyTheme(QApplication& app, const Theme& theme)
{
    QApplication::setPalette(theme.palette);
    QApplication::setFont(theme.font);
    // Where the sheet names a colour or a font, it takes precedence over the palette and font set
    // above.
    app.setStyleSheet(theme.styleSheet);
}

int loadAppFonts(const QString& fontsFolder)
{
    const QDir dir(fontsFolder);
    const QStringList files = dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    int loaded = 0;
    // The files are named by weight: Cairo_700Bold.ttf.
    static const QRegularExpression weightInName(QStringLiteral("_(\\d{3})"));
    // A missing folder gives an empty list and ends in the warning below. One bad file is logged
    // and skipped, so the other weights still load.
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(file));
        if (id < 0) {
            qWarning().noquote() << "Font unavailable: " + dir.filePath(file);
            continue;
        }
        ++loaded;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        const QRegularExpressionMatch weight = weightInName.match(file);
        // A file without three digits after an underscore is loaded and counted, but
        // cairoFamilyFor cannot choose it. Of two files with the same weight, the later name
        // replaces the earlier.
        if (weight.hasMatch() && !families.isEmpty())
            registeredCairo().insert(weight.captured(1).toInt(), families.first());
    }
    if (loaded == 0)
        qWarning().noquote() << "Font unavailable: no Cairo font files in " + QDir::toNativeSeparators(fontsFolder);
    return loaded;
}

} // namespace tiko
