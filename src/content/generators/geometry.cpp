#include "content/generators/geometry.h"

#include "content/generator_support.h"
#include "content/math_generators.h"
#include "models/errors.h"

#include <QPoint>
#include <QSet>

#include <algorithm>

namespace tiko {

namespace {

using gen::t;
using gen::toChild;

// ---- area ----------------------------------------------------------------

// A larger figure no longer fits a grid a child can count on the screen.
constexpr int kMaxAreaSide = 10;

// A figure as its squares, (column, row) from the top left of its own box.
using Cells = QList<QPoint>;

Cells rectangleCells(int w, int h)
{
    Cells cells;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cells.append(QPoint(x, y));
    return cells;
}

// A w × h rectangle with a smaller rectangle cut from its bottom-right
// corner; turned afterwards, that corner becomes any of the four.
Cells lCells(int w, int h, Random& random)
{
    const int cutW = randRange(random, 1, w - 1);
    const int cutH = randRange(random, 1, h - 1);
    Cells cells;
    for (const QPoint& cell : rectangleCells(w, h))
        if (cell.x() < w - cutW || cell.y() < h - cutH)
            cells.append(cell);
    return cells;
}

// A bar across the top of a w × h box and a stem down its middle.
Cells tCells(int w, int h, Random& random)
{
    const int barH = randRange(random, 1, h - 1);
    // The stem leaves the same width on both sides, at least one square.
    QList<int> stems;
    for (int s = w - 2; s >= 1; s -= 2)
        stems.append(s);
    const int stemW = stems[random.nextInt(int(stems.size()))];
    const int side = (w - stemW) / 2;
    Cells cells;
    for (const QPoint& cell : rectangleCells(w, h))
        if (cell.y() < barH || (cell.x() >= side && cell.x() < side + stemW))
            cells.append(cell);
    return cells;
}

// A quarter turn clockwise `turns` times, then moved back to the origin.
Cells turned(Cells cells, int turns)
{
    for (int i = 0; i < turns; ++i) {
        int height = 0;
        for (const QPoint& cell : std::as_const(cells))
            height = std::max(height, cell.y() + 1);
        for (QPoint& cell : cells)
            cell = QPoint(height - 1 - cell.y(), cell.x());
    }
    return cells;
}

// The edges of unit squares on the figure's outline: each square's four
// sides less those it shares with a neighbour in the figure.
int outlineLength(const Cells& cells)
{
    const QSet<QPoint> set(cells.begin(), cells.end());
    int edges = 0;
    for (const QPoint& c : cells)
        for (const QPoint& d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            edges += set.contains(c + d) ? 0 : 1;
    return edges;
}

Question areaQuestion(const QJsonObject& params, Random& random)
{
    static const QStringList defaults{QStringLiteral("rectangle"), QStringLiteral("L"), QStringLiteral("T")};
    const int maxSide = gen::intParam(params, QStringLiteral("maxSide"), 6);
    const QStringList kinds = gen::stringListParam(params, QStringLiteral("kinds"), defaults);
    const QString ask = gen::stringParam(params, QStringLiteral("ask"), QStringLiteral("squares"));
    if (maxSide < 3 || maxSide > kMaxAreaSide)
        throw RangeError(QStringLiteral("Parameter \"maxSide\" must be between 3 and %1, not %2")
                             .arg(kMaxAreaSide).arg(maxSide));
    if (kinds.isEmpty())
        throw RangeError(QStringLiteral("Parameter \"kinds\" names no figure"));
    for (const QString& kind : kinds)
        if (!defaults.contains(kind))
            throw ArgumentError(QStringLiteral("Unknown figure \"%1\" (rectangle, L or T)").arg(kind));
    if (ask != QLatin1String("squares") && ask != QLatin1String("units"))
        throw ArgumentError(QStringLiteral("Parameter \"ask\" must be \"squares\" or \"units\", not \"%1\"").arg(ask));

    const QString kind = kinds[random.nextInt(int(kinds.size()))];
    // A T needs three squares across for its stem to leave a square each side.
    const int w = randRange(random, kind == QLatin1String("T") ? 3 : 2, maxSide);
    const int h = randRange(random, 2, maxSide);
    Cells cells = kind == QLatin1String("L")   ? lCells(w, h, random)
                  : kind == QLatin1String("T") ? tCells(w, h, random)
                                               : rectangleCells(w, h);
    if (kind != QLatin1String("rectangle"))
        cells = turned(cells, random.nextInt(4));

    // One empty square round the figure, so that its outline shows whole.
    int columns = 0;
    int rows = 0;
    for (const QPoint& cell : std::as_const(cells)) {
        columns = std::max(columns, cell.x() + 3);
        rows = std::max(rows, cell.y() + 3);
    }
    AreaVisual grid{columns, rows, {}};
    for (const QPoint& cell : std::as_const(cells))
        grid.cells.append((cell.y() + 1) * columns + cell.x() + 1);
    std::sort(grid.cells.begin(), grid.cells.end());

    const int area = int(cells.size());
    // The outline counted for the area, and the whole box round an L or T.
    const AnswerList<ChoiceOption> options =
        numericOptions(area, random, {outlineLength(cells), w * h, area + 1, area - 1}, 3, 1);
    const LocalizedText prompt = ask == QLatin1String("units")
        ? t(QStringLiteral("مساحة الشكل كام وحدة مربعة؟"), QStringLiteral("What is the area of the shape in square units?"))
        : t(QStringLiteral("كام مربع بيغطي الشكل؟"), QStringLiteral("How many squares cover the shape?"));
    return gen::choice(prompt,
                       toChild(QStringLiteral("عُدّ المربعات الملوّنة صف صف."), QStringLiteral("عُدّي المربعات الملوّنة صف صف."),
                               QStringLiteral("Count the coloured squares row by row.")),
                       grid, options);
}

// ---- solids --------------------------------------------------------------

// Things of each solid's shape, as a child knows them: a dice and an ice
// cube, a box and a juice box, two balls, a tin and a drum, an ice-cream cone.
QStringList thingsShaped(SolidKind kind)
{
    switch (kind) {
    case SolidKind::cube: return {QStringLiteral("🎲"), QStringLiteral("🧊")};
    case SolidKind::cuboid: return {QStringLiteral("📦"), QStringLiteral("🧃")};
    case SolidKind::sphere: return {QStringLiteral("⚽"), QStringLiteral("🏀")};
    case SolidKind::cylinder: return {QStringLiteral("🥫"), QStringLiteral("🥁")};
    case SolidKind::cone: return {QStringLiteral("🍦")};
    case SolidKind::pyramid: return {};
    }
    return {};
}

QString pickThing(SolidKind kind, Random& random)
{
    const QStringList things = thingsShaped(kind);
    return things[random.nextInt(int(things.size()))];
}

// A cube is a cuboid too, so neither is offered as wrong for the other.
bool alsoTrue(SolidKind shown, SolidKind other)
{
    const auto boxy = [](SolidKind k) { return k == SolidKind::cube || k == SolidKind::cuboid; };
    return shown == other || (boxy(shown) && boxy(other));
}

const QList<SolidKind> kAllSolids{SolidKind::cube, SolidKind::cuboid, SolidKind::sphere,
                                  SolidKind::cylinder, SolidKind::cone, SolidKind::pyramid};

Question solidName(const QList<SolidKind>& kinds, SolidKind solid, Random& random)
{
    QList<SolidKind> others;
    for (SolidKind kind : kinds)
        if (!alsoTrue(solid, kind))
            others.append(kind);
    QList<ChoiceOption> items{ChoiceOption::ofText(label(solid))};
    for (SolidKind kind : sample(others, 3, random))
        items.append(ChoiceOption::ofText(label(kind)));
    return gen::choice(t(QStringLiteral("المجسم ده اسمه إيه؟"), QStringLiteral("What is this solid called?")),
                       toChild(QStringLiteral("بص: هو مدوّر ولا ليه أوجه مسطّحة وأركان؟"),
                               QStringLiteral("بصّي: هو مدوّر ولا ليه أوجه مسطّحة وأركان؟"),
                               QStringLiteral("Look: is it round, or does it have flat faces and corners?")),
                       SolidVisual{solid}, shuffleWithAnswer(items, items.first(), random));
}

// One thing of the solid's shape among things of three other shapes.
Question solidThing(SolidKind solid, Random& random)
{
    QList<ChoiceOption> items{ChoiceOption::ofEmoji(pickThing(solid, random))};
    QList<SolidKind> others;
    for (SolidKind kind : kAllSolids)
        if (!alsoTrue(solid, kind) && !thingsShaped(kind).isEmpty())
            others.append(kind);
    for (SolidKind kind : sample(others, 3, random))
        items.append(ChoiceOption::ofEmoji(pickThing(kind, random)));
    return gen::choice(t(QStringLiteral("أنهي حاجة شكلها زي المجسم ده؟"), QStringLiteral("Which thing has this shape?")),
                       toChild(QStringLiteral("بص على شكل كل حاجة من كل ناحية."),
                               QStringLiteral("بصّي على شكل كل حاجة من كل ناحية."),
                               QStringLiteral("Think of each thing's shape from every side.")),
                       SolidVisual{solid}, shuffleWithAnswer(items, items.first(), random));
}

Question solidFaces(SolidKind solid, Random& random)
{
    const int faces = polyhedronFaces(solid);
    // The faces the picture shows are the count children stop at.
    const int seen = solid == SolidKind::pyramid ? 2 : 3;
    return gen::choice(t(QStringLiteral("المجسم ده ليه كام وجه؟"), QStringLiteral("How many faces does this solid have?")),
                       toChild(QStringLiteral("ما تنساش الأوجه اللي مش باينة: اللي ورا واللي تحت."),
                               QStringLiteral("ما تنسيش الأوجه اللي مش باينة: اللي ورا واللي تحت."),
                               QStringLiteral("Remember the faces you cannot see: at the back and underneath.")),
                       SolidVisual{solid}, numericOptions(faces, random, {seen, faces + 1, faces - 1, 4}, 2, 1));
}

Question solidsQuestion(const QJsonObject& params, Random& random)
{
    QStringList defaults;
    for (SolidKind kind : kAllSolids)
        defaults.append(name(kind));
    QList<SolidKind> kinds;
    for (const QString& kindName : gen::stringListParam(params, QStringLiteral("kinds"), defaults))
        kinds.append(solidKindFromName(kindName));
    if (kinds.isEmpty())
        throw RangeError(QStringLiteral("Parameter \"kinds\" names no solid"));
    const QString ask = gen::stringParam(params, QStringLiteral("ask"), QStringLiteral("name"));
    static const QStringList asks{QStringLiteral("name"), QStringLiteral("thing"), QStringLiteral("faces"),
                                  QStringLiteral("mixed")};
    if (!asks.contains(ask))
        throw ArgumentError(
            QStringLiteral("Parameter \"ask\" must be \"name\", \"thing\", \"faces\" or \"mixed\", not \"%1\"").arg(ask));

    // Only solids a question can be asked about are drawn: things for
    // "thing", flat faces alone for "faces".
    QList<SolidKind> fit;
    for (SolidKind kind : std::as_const(kinds))
        if ((ask != QLatin1String("thing") || !thingsShaped(kind).isEmpty())
            && (ask != QLatin1String("faces") || polyhedronFaces(kind) > 0))
            fit.append(kind);
    if (fit.isEmpty())
        gen::impossibleParams(QStringLiteral("solids"), params);

    const SolidKind solid = fit[random.nextInt(int(fit.size()))];
    QString asked = ask;
    if (ask == QLatin1String("mixed")) {
        // The draw is made for every solid; one that cannot take the
        // question drawn is named instead.
        const int pick = random.nextInt(3);
        asked = pick == 1 && !thingsShaped(solid).isEmpty() ? QStringLiteral("thing")
              : pick == 2 && polyhedronFaces(solid) > 0     ? QStringLiteral("faces")
                                                            : QStringLiteral("name");
    }
    if (asked == QLatin1String("thing"))
        return solidThing(solid, random);
    if (asked == QLatin1String("faces"))
        return solidFaces(solid, random);
    return solidName(kinds, solid, random);
}

} // namespace

void addGeometryGenerators(MathGeneratorRegistry& registry)
{
    registry.add(QStringLiteral("area"), areaQuestion);
    registry.add(QStringLiteral("solids"), solidsQuestion);
}

} // namespace tiko
