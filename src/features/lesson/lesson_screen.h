#pragma once

#include "models/curriculum.h"
#include "models/subject.h"

#include <QPointer>
#include <QWidget>

namespace tiko {

class LessonPlayer;
class LessonPlayerView;
class ProviderContainer;

// The screen of "/lesson/:subject/:lessonId": loads the subject's curriculum
// for the active child's grade, finds the lesson and plays it. Without a
// child it is empty; while loading it shows a spinner; a broken file or an
// unknown lesson shows the error text.
class LessonScreen final : public QWidget {
    Q_OBJECT
public:
    LessonScreen(ProviderContainer& container, Subject subject, QString lessonId, QWidget* parent = nullptr);
    ~LessonScreen() override;

    // The player while a lesson is shown, else null.
    LessonPlayer* player() const;
    // The error text shown, or "".
    QString errorText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();
    // Play time counts while the screen is shown in an active window that
    // is not minimised.
    void updateCounting();
    void showBody(QWidget* body);
    void showMessage(const QString& text);

    ProviderContainer& m_container;
    Subject m_subject;
    QString m_lessonId;
    QPointer<QWidget> m_body;
    QPointer<LessonPlayerView> m_playerView;
    QString m_error;
    int m_grade = 0;
};

} // namespace tiko
