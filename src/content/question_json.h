#pragma once

#include "models/localized_text.h"
#include "models/question.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

namespace tiko {

// Questions as JSON for the content tool and for tests: the record's field
// names, a "kind" per question ("choice", "match", "sort", "spell",
// "numberLine"), a "type" per picture (the record's name, "ClockVisual").
// Texts are objects with "ar" and "en" (null when absent) and "say" /
// "sayEn" / "arGirl" only when present; options carry only the fields that are set.
QJsonValue textToJson(const LocalizedText& text);
QJsonObject optionToJson(const ChoiceOption& option);
QJsonObject visualToJson(const Visual& visual);
QJsonObject questionToJson(const Question& question);
QJsonArray questionsToJson(const QList<Question>& questions);

} // namespace tiko
