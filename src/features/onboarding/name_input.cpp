/*
 * Tidies a name while it is typed: validate() capitalises words in place, then measures the length
 * in grapheme clusters and refuses or cuts what is too long. The text last accepted by the line
 * edit, followed through textChanged, tells the two cases apart.
 */
#include "features/onboarding/name_input.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace tiko {

NameInput::NameInput(QLineEdit* edit) : QValidator(edit), m_committed(edit->text())
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_committed = text; });
}

int NameInput::charCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // The finder returns -1 past the end, and at once for an empty text, which gives 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString NameInput::firstChars(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

QString NameInput::capitalizeWords(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool wordStart = i == 0 || text.at(i - 1).isSpace();
        if (wordStart && text.at(i).isLower())
            text[i] = text.at(i).toUpper();
    }
    return text;
}

bool NameInput::hasVisibleChar(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return !c.isSpace() && c.category() != QChar::Other_Format && c.category() != QChar::Other_Control;
    });
}

QValidator::State NameInput::validate(QString& input, int& pos) const
{
    // Capitals replace letters one for one, so the cursor stays put.
    input = capitalizeWords(input);
    if (charCount(input) <= kMaxChars)
        return Acceptable;
    // m_committed still holds the text before this edit. From 16 characters one more is refused;
    // from 14, a paste of 5 makes 19 and is cut to the first 16.
    if (charCount(m_committed) >= kMaxChars)
        return Invalid;
    input = firstChars(input, kMaxChars);
    pos = std::min(pos, int(input.size()));
    return Acceptable;
}

} // namespace tiko
