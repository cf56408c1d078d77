#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace tiko {

// What a child's name field accepts: at most kMaxChars characters as a
// reader counts them (a letter with its marks, an emoji with its joiners is
// one), each word starting with a capital letter. Typing past the limit is
// refused; a longer paste keeps its first kMaxChars characters.
class NameInput final : public QValidator {
    Q_OBJECT
public:
    static constexpr int kMaxChars = 16;

    // Validates `edit` and follows its committed text.
    explicit NameInput(QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

    // Characters as a reader counts them.
    static int charCount(const QString& text);
    // `text` cut after `count` characters.
    static QString firstChars(const QString& text, int count);
    // `text` with the first letter of every word in capitals.
    static QString capitalizeWords(QString text);
    // Whether `text` shows anything: a character that is not white space
    // and not an invisible format mark.
    static bool hasVisibleChar(const QString& text);

private:
    QString m_committed;
};

} // namespace tiko
