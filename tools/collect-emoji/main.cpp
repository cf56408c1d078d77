// collect-emoji PACKAGE_FOLDER [CHECKOUT]
//
// Writes into CHECKOUT/assets/emoji (default: the current folder's) one SVG
// per emoji that the content files and the sources use, taken from the
// unpacked emoji package (its chars.json and icons.json), removes pictures no
// longer used and lists the emoji the package has no picture for.

#include "emoji_scan.h"
#include "widgets/emoji_set.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QSet>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

using namespace tiko;

// One static stream serves every message, and text still in its buffer goes out when the stream is
// destroyed at normal program exit.
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// An unopenable file, malformed JSON (which leaves a null document) and JSON whose top level is
// not an object all come back as nullopt, so the caller cannot tell them apart.
std::optional<QJsonObject> readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}

// The icon of a name, following aliases to their parent; a flipped alias
// gets its flip as a transform.
std::optional<QString> svgFor(const QJsonObject& set, QString name)
{
    const QJsonObject icons = set.value(QStringLiteral("icons")).toObject();
    const QJsonObject aliases = set.value(QStringLiteral("aliases")).toObject();
    bool hFlip = false;
    // At most 8 alias steps are taken, so aliases that name each other in a circle cannot loop
    // forever. A name that is neither icon nor alias yields an empty object and ends the search.
    // Rotated or vertically flipped aliases are refused, which puts their emoji on the missing
    // list.
    for (int depth = 0; depth < 8 && !icons.contains(name); ++depth) {
        const QJsonObject alias = aliases.value(name).toObject();
        if (alias.isEmpty() || alias.contains(QStringLiteral("rotate")) || alias.contains(QStringLiteral("vFlip")))
            return std::nullopt;
        // Flips cancel in pairs along the chain: a flipped alias of a flipped alias shows the icon
        // as drawn.
        hFlip ^= alias.value(QStringLiteral("hFlip")).toBool();
        name = alias.value(QStringLiteral("parent")).toString();
    }
    if (!icons.contains(name))
        return std::nullopt;
    const QJsonObject icon = icons.value(name).toObject();
    // The icon's own number wins, then the set-wide one, then the fallback: an icon without a
    // width in a set whose width is 128 gets 128, and 16 only if the set has none either.
    auto field = [&](const char* key, double fallback) {
        return icon.value(QLatin1String(key)).toDouble(set.value(QLatin1String(key)).toDouble(fallback));
    };
    const double left = field("left", 0), top = field("top", 0);
    const double width = field("width", 16), height = field("height", 16);
    QString body = icon.value(QStringLiteral("body")).toString();
    // Qt SVG (SVG Tiny) follows only xlink:href, not SVG 2's plain href.
    static const QRegularExpression plainHref(QStringLiteral("(?<![:\\w-])href=\""));
    // The lookbehind skips an href that follows a colon, a word character or a hyphen, so an
    // existing xlink:href does not get a second prefix.
    body.replace(plainHref, QStringLiteral("xlink:href=\""));
    // The transform sends x to 2 * left + width - x, which mirrors the figure within its own view
    // box: with left 0 and width 128, x = 10 lands on 118 and the two edges swap.
    if (hFlip)
        body = QStringLiteral("<g transform=\"translate(%1 0) scale(-1 1)\">%2</g>").arg(2 * left + width).arg(body);
    // The body is filled in last, so a percent sign and digit inside it cannot be taken for one of
    // the number placeholders.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                          "viewBox=\"%1 %2 %3 %4\" width=\"%3\" height=\"%4\">%5</svg>\n")
        .arg(left)
        .arg(top)
        .arg(width)
        .arg(height)
        .arg(body);
}

// Qt SVG before 6.7 knows no clipping: it would paint a clip path's shape
// as a black figure. Clip paths go; what they clipped is drawn whole (the
// clipped parts are shading that lies mostly inside the figure anyway).
// Qt SVG takes only the stops from a gradient that another names by href,
// not its geometry: a gradient missing its radius is dropped. The geometry
// is copied over where the referring one leaves it out.
using Attributes = QHash<QString, QString>;
// This is a separate pass because a gradient may refer to one that stands later in the file. The
// name ending matches linearGradient and radialGradient alike. Each entry holds only what that
// gradient itself states, keyed by the attribute names as written.
QHash<QString, Attributes> gradientsOf(const QString& svg)
{
    QHash<QString, Attributes> gradients;
    QXmlStreamReader in(svg);
    while (!in.atEnd())
        if (in.readNext() == QXmlStreamReader::StartElement && in.name().endsWith(QLatin1String("Gradient"))) {
            Attributes attributes;
            for (const QXmlStreamAttribute& attribute : in.attributes())
                attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
            gradients.insert(attributes.value(QStringLiteral("id")), attributes);
        }
    return gradients;
}

// Copies the SVG token by token, leaving out clipPath elements and clip-path attributes and
// completing gradients from the one they refer to. Only that one step is followed: what the
// referenced gradient takes from a third is not copied.
QString withoutClipping(const QString& svg)
{
    const QHash<QString, Attributes> gradients = gradientsOf(svg);
    static const QStringList kGeometry{QStringLiteral("cx"), QStringLiteral("cy"), QStringLiteral("r"),
                                       QStringLiteral("fx"), QStringLiteral("fy"), QStringLiteral("x1"),
                                       QStringLiteral("x2"), QStringLiteral("y1"), QStringLiteral("y2"),
                                       QStringLiteral("gradientTransform"), QStringLiteral("gradientUnits")};
    QXmlStreamReader in(svg);
    QString out;
    QXmlStreamWriter writer(&out);
    // Depth inside a dropped clipPath, 0 outside. Every start tag in there adds one and every end
    // tag takes one away, so a clipPath holding one path runs 1, 2, 1, 0 and copying resumes just
    // after its own end tag.
    int skipped = 0;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartDocument() || in.isEndDocument())
            continue;
        if (in.isStartElement() && (skipped > 0 || in.name() == QLatin1String("clipPath"))) {
            ++skipped;
            continue;
        }
        if (in.isEndElement() && skipped > 0) {
            --skipped;
            continue;
        }
        if (skipped > 0)
            continue;
        if (in.isStartElement()) {
            // Names as written, so the file keeps its plain prefixes.
            writer.writeStartElement(in.qualifiedName().toString());
            // The reader reports namespace declarations apart from the attributes, so they must be
            // written here or the xlink prefix would be left undeclared in the output.
            for (const QXmlStreamNamespaceDeclaration& ns : in.namespaceDeclarations())
                writer.writeAttribute(ns.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                            : QStringLiteral("xmlns:") + ns.prefix().toString(),
                                      ns.namespaceUri().toString());
            for (const QXmlStreamAttribute& attribute : in.attributes())
                if (attribute.name() != QLatin1String("clip-path"))
                    writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            const QString href = in.attributes().value(QStringLiteral("xlink:href")).toString();
            if (in.name().endsWith(QLatin1String("Gradient")) && href.startsWith(QLatin1Char('#')))
                for (const QString& name : kGeometry) {
                    const Attributes& base = gradients.value(href.mid(1));
                    if (!in.attributes().hasAttribute(name) && base.contains(name))
                        writer.writeAttribute(name, base.value(name));
                }
            // The start tag is already written; falling through to writeCurrentToken would write
            // it a second time.
            continue;
        }
        writer.writeCurrentToken(in);
    }
    // On a parse error the output is cut short, so the input is returned unchanged instead.
    return in.hasError() ? svg : out + QLatin1Char('\n');
}

// Returns true both when the file already holds these bytes and when they were written. Equal
// files are left alone, so a repeated run does not touch their modification times. A missing file
// just fails to open and is then created.
bool writeIfChanged(const QString& path, const QByteArray& data)
{
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == data)
        return true;
    old.close();
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

} // namespace

// Exit codes are 2 for wrong use, 1 for bad input or a failed write, and 0 otherwise. Emoji
// without a picture do not count as a failure.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2) {
        err() << "usage: collect-emoji PACKAGE_FOLDER [CHECKOUT]\n";
        return 2;
    }
    const QDir package(args.at(0));
    const QDir checkout(args.size() > 1 ? args.at(1) : QDir::currentPath());
    const std::optional<QJsonObject> chars = readObject(package.filePath(QStringLiteral("chars.json")));
    const std::optional<QJsonObject> set = readObject(package.filePath(QStringLiteral("icons.json")));
    if (!chars || !set) {
        err() << "collect-emoji: no chars.json and icons.json in " << package.path() << "\n";
        return 1;
    }
    // Checked before mkpath, so a mistyped checkout does not get an assets/emoji folder.
    if (!checkout.exists(QStringLiteral("assets/content"))) {
        err() << "collect-emoji: " << checkout.path() << " has no assets/content\n";
        return 1;
    }
    const QString outPath = checkout.filePath(QStringLiteral("assets/emoji"));
    QDir().mkpath(outPath);
    QDir out(outPath);

    QSet<QString> written;
    QStringList missing;
    for (const QString& emoji : emojiscan::emojiUsedIn(checkout.path())) {
        const QString key = EmojiSet::keyOf(emoji);
        // A key that chars.json lacks becomes an empty name, which is looked up in the icon set
        // like any other.
        std::optional<QString> svg = svgFor(*set, chars->value(key).toString());
        if (!svg) {
            missing.append(key + QLatin1Char(' ') + emoji);
            continue;
        }
        if (!writeIfChanged(out.filePath(key + QStringLiteral(".svg")), withoutClipping(*svg).toUtf8())) {
            err() << "collect-emoji: cannot write " << out.filePath(key + QStringLiteral(".svg")) << "\n";
            return 1;
        }
        written.insert(key + QStringLiteral(".svg"));
    }
    // Removes every SVG in the folder that this run did not produce, ones put there by hand
    // included. It must come after the loop, when the set of names is complete; a failed write
    // returns earlier and so deletes nothing.
    for (const QString& file : out.entryList({QStringLiteral("*.svg")}, QDir::Files))
        if (!written.contains(file))
            out.remove(file);
    QString list = QStringLiteral("# Emoji the content or the screens use that the emoji package has no picture\n"
                                  "# for; the program draws them with the emoji font. Written by collect-emoji.\n");
    for (const QString& line : missing)
        list += line + QLatin1Char('\n');
    // The list is written even when nothing is missing, so entries from an earlier run do not
    // linger.
    if (!writeIfChanged(out.filePath(emojiscan::kNotInPackageFile), list.toUtf8())) {
        err() << "collect-emoji: cannot write the list of missing emoji\n";
        return 1;
    }
    QTextStream(stdout) << written.size() << " emoji pictures in " << out.path() << ", " << missing.size()
                        << " not in the package\n";
    return 0;
}
