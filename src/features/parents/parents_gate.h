#pragma once

#include "core/app_api.h"
#include "content/random.h"
#include "models/app_lang.h"

#include <QWidget>

class QLabel;

namespace tiko {

class FrameClock;
class PrimaryButton;
class TextField;

// The arithmetic question that keeps young children out of the grown-ups'
// area: a two-digit number (12 to 19) times a one-digit one (3 to 9), in
// Western digits. A wrong answer draws another question and leaves the
// message up; there is no limit and no waiting.
class TIKO_APP_API ParentsGate final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 320;

    ParentsGate(FrameClock& clock, AppLang lang, QWidget* parent = nullptr);

    int a() const { return m_a; }
    int b() const { return m_b; }
    bool isWrong() const { return m_wrong; }
    TextField* answerField() const { return m_field; }
    PrimaryButton* checkButton() const { return m_button; }
    QString questionText() const;

    void setLang(AppLang lang);
    // Checks the typed answer (what Enter and the button do).
    void check();

signals:
    void unlocked();

private:
    void newQuestion();
    void retranslate();

    // Unseeded: the question must not be guessable from an earlier visit.
    Random m_rng;
    AppLang m_lang;
    int m_a = 12;
    int m_b = 3;
    bool m_wrong = false;
    QLabel* m_question;
    TextField* m_field;
    QLabel* m_message;
    PrimaryButton* m_button;
};

} // namespace tiko
