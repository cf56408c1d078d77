/*
 * Shows one lesson as a single swappable body widget: an empty page, a spinner, an error message
 * or the player view. rebuild() picks the body from the active profile and the subject's content,
 * and can run again when either changes; showBody() retires the body before it. An event filter on
 * the whole application feeds touches and input to the player and, together with the show and hide
 * events, tells its tally when to count.
 */
#include "features/lesson/lesson_screen.h"

#include "core/providers/providers.h"
#include "core/theme.h"
#include "features/lesson/lesson_player_view.h"
#include "features/lesson/lesson_texts.h"
#include "widgets/plain_label.h"
#include "widgets/primary_button.h"
#include "core/animation_providers.h"
#include "widgets/spinner.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace tiko {

LessonScreen::LessonScreen(ProviderContainer& container, Subject subject, QString lessonId, QWidget* parent)
    : QWidget(parent), m_container(container), m_subject(subject), m_lessonId(std::move(lessonId))
{
    setObjectName(QStringLiteral("LessonScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&container.read(activeProfileProvider()), &NotifierBase::changed, this, [this] {
        // Only a change of child or grade reloads; an outfit change redraws
        // the player by itself.
        const auto active = m_container.read(activeProfileProvider()).value();
        // Without a player view the body is a spinner, an error or an empty page, so any profile
        // change is worth another try.
        if (!active || active->grade != m_grade || !m_playerView)
            rebuild();
    });
    // Installed on the application because input is judged at two levels, the native window and
    // the widgets inside it, and neither is this object itself.
    qApp->installEventFilter(this);
    rebuild();
}

LessonScreen::~LessonScreen()
{
    qApp->removeEventFilter(this);
}

LessonPlayer* LessonScreen::player() const
{
    return m_playerView ? &m_playerView->player() : nullptr;
}

QString LessonScreen::errorText() const
{
    return m_error;
}

void LessonScreen::showBody(QWidget* body)
{
    // Deletion waits for the event loop, so a body that is still running code further up the call
    // stack can finish first.
    if (m_body)
        m_body->deleteLater();
    m_body = body;
    layout()->addWidget(body);
}

void LessonScreen::showMessage(const QString& text)
{
    // A lesson that cannot be shown still lets the child back to the map.
    m_error = text;
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->addStretch(1);
    QLabel* label = plainLabel(appFont(20, QFont::Bold), palette::ink, {Qt::AlignCenter, true});
    label->setObjectName(QStringLiteral("lessonError"));
    label->setText(text);
    column->addWidget(label);
    column->addSpacing(16);
    column->addWidget(newMapButton(m_container, m_subject, m_container.read(uiLangProvider()).value()), 0,
                      Qt::AlignHCenter);
    column->addStretch(1);
    showBody(holder);
}

void LessonScreen::rebuild()
{
    m_error.clear();
    const std::optional<Profile> active = m_container.read(activeProfileProvider()).value();
    if (!active) {
        showBody(new QWidget);
        return;
    }
    m_grade = active->grade;
    AsyncValue<SubjectContent>& content = m_container.read(subjectContentProvider(), GradeSubject{m_grade, m_subject});
    const QString failed = lessonTexts(m_container.read(uiLangProvider()).value()).failed;
    if (content.isLoading()) {
        auto* holder = new QWidget;
        auto* l = new QVBoxLayout(holder);
        l->addWidget(new Spinner(m_container.read(frameClockProvider())), 0, Qt::AlignCenter);
        showBody(holder);
        // rebuild() may pass here several times while loading; the unique connection, which Qt
        // supports for member functions but not for lambdas, keeps one change from running it
        // twice. It also stays after loading, so later changes of this content rebuild too.
        connect(&content, &NotifierBase::changed, this, &LessonScreen::rebuild, Qt::UniqueConnection);
        return;
    }
    if (content.hasError()) {
        showMessage(failed + QLatin1Char('\n') + content.errorMessage());
        return;
    }
    const std::optional<Lesson> lesson = content.value().lessonById(m_lessonId);
    if (!lesson) {
        showMessage(failed);
        return;
    }
    auto* view = new LessonPlayerView(m_container, m_subject, *lesson, content.value());
    // The view has no parent yet and is not in m_playerView, so a failed one can be deleted on the
    // spot without touching the body on display.
    if (const std::optional<QString> error = view->player().error()) {
        // The lesson's questions could not be built: say why instead of
        // showing a lesson that cannot be played.
        delete view;
        showMessage(failed + QLatin1Char('\n') + *error);
        return;
    }
    m_playerView = view;
    showBody(view);
    // Show and activation events that came before the player existed were skipped, so the counting
    // state is set here once.
    updateCounting();
}

void LessonScreen::updateCounting()
{
    if (!m_playerView)
        return;
    const QWidget* w = window();
    m_playerView->player().tally().setCounting(isVisible() && w->isActiveWindow() && !w->isMinimized());
}

void LessonScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateCounting();
}

void LessonScreen::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateCounting();
}

bool LessonScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_playerView)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        // Every pointer-down on the screen counts as a touch; the control
        // under it still gets the event.
        if (watched->isWidgetType() && isAncestorOf(static_cast<QWidget*>(watched)))
            m_playerView->player().childTouched();
        // The window handle is no widget, so one delivery never meets both tests: the press
        // reaches the native window and counts as input, then a widget and counts as a touch.
        [[fallthrough]];
    case QEvent::KeyPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchUpdate:
        // Anything the child does in the window keeps the play time going:
        // all input reaches the window before any widget.
        if (watched == window()->windowHandle())
            m_playerView->player().tally().input();
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
        if (watched == window())
            updateCounting();
        break;
    default: break;
    }
    // The base returns false, so the filter only watches and holds no event back.
    return QWidget::eventFilter(watched, event);
}

} // namespace tiko
