#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

namespace tiko::json {

// Readers for authored and stored JSON. "require" fails with a TypeError when
// the key is missing or holds another type; "optional" gives nothing for an
// absent key or null and fails only for a value of the wrong type.

QString typeName(const QJsonValue& value);

QString requireString(const QJsonObject& object, const QString& key);
double requireNumber(const QJsonObject& object, const QString& key);
QJsonArray requireArray(const QJsonObject& object, const QString& key);

std::optional<QString> optionalString(const QJsonObject& object, const QString& key);
std::optional<double> optionalNumber(const QJsonObject& object, const QString& key);
std::optional<bool> optionalBool(const QJsonObject& object, const QString& key);
std::optional<QJsonArray> optionalArray(const QJsonObject& object, const QString& key);
std::optional<QJsonObject> optionalObject(const QJsonObject& object, const QString& key);

// An array element that must be an object; `what` names the array in the error.
QJsonObject requireObjectElement(const QJsonValue& value, const QString& what, int index);

// A JSON number cut towards zero, the way authored counts are read (4.9 -> 4).
// Values beyond the int range are clamped rather than overflowing.
int truncateToInt(double value);

// Parses a whole document; fails with a FormatError carrying the parser's text.
QJsonValue parseDocument(const QByteArray& text);

// QJsonObject keeps its keys sorted; where the stored order matters, this
// gives the keys of every object of `text` in the order they are written,
// by the object's place: "" for the top, then "/" and a key or an array
// index per step ("/0/progress"), with "~" written "~0" and "/" "~1" inside
// a key. For text that parseDocument accepts; a key written twice is listed
// once, where it first appears.
QHash<QString, QStringList> keyOrder(const QByteArray& text);
QString pointerStep(const QString& parent, const QString& key);

} // namespace tiko::json
