#pragma once

#include "features/lesson/lesson_player.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QScrollArea;

namespace tiko {

class FlowLayout;
class RoundIconButton;

class LessonProgressBar;
class LessonScope;
class PrimaryButton;
class ProviderContainer;
class QuestionStage;
class SpeechBubble;
class StarPop;
class TikoCharacter;

// What the lesson player shows: the top bar, the mascot with its bubble on
// one side and the body of the current stage on the other.
class LessonPlayerView final : public QWidget {
    Q_OBJECT
public:
    LessonPlayerView(ProviderContainer& container, Subject subject, Lesson lesson, SubjectContent content,
                     QWidget* parent = nullptr);
    ~LessonPlayerView() override;

    LessonPlayer& player() { return *m_player; }
    LessonScope& scope() { return *m_scope; }
    // The question view on screen, if any.
    QWidget* currentQuestionView() const;
    double mascotSize() const;
    int sidePanelWidth() const;

    // The sizes of the side panel for an area of the stage.
    static double mascotSizeFor(double availableHeight);
    static double sidePanelWidthFor(double mascot, double availableWidth);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildTopBar();
    QWidget* buildSidePanel();
    QWidget* buildIntro();
    QWidget* buildResults();
    // Map, play again and, when there is one, the next lesson.
    void addResultButtons(FlowLayout* buttons);
    void showStage();
    void showQuestion();
    void refresh();
    void refreshTexts();
    void layoutSidePanel();
    void goTo(const QString& path);

    ProviderContainer& m_container;
    Subject m_subject;
    std::unique_ptr<LessonPlayer> m_player;
    LessonScope* m_scope = nullptr;

    QWidget* m_sidePanel = nullptr;
    QScrollArea* m_bubbleArea = nullptr;
    SpeechBubble* m_bubble = nullptr;
    TikoCharacter* m_tiko = nullptr;
    QLabel* m_title = nullptr;
    RoundIconButton* m_close = nullptr;
    LessonProgressBar* m_progress = nullptr;
    QWidget* m_stageHolder = nullptr;
    QuestionStage* m_questionStage = nullptr;
    QPointer<QWidget> m_stageBody;
    QPointer<QLabel> m_introTitle;
    QPointer<QLabel> m_summary;
    QPointer<QLabel> m_problem;
};

} // namespace tiko
