/*
 * Asks a question with two buttons on a card over the host widget and reports the answer once.
 * Texts and signals are set up first; open() then covers the host, places the card, moves the
 * focus to a button and starts the fade. The buttons, Escape and a press beside the card all end
 * in answer(), which hides the dialog, emits the signals and schedules its deletion, so one dialog
 * serves one question.
 */
#include "widgets/confirm_dialog.h"

#include "core/theme.h"
#include "widgets/accessibility.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"
#include "widgets/primary_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr double kCardRadius = 28;
constexpr int kCardPad = 28;

} // namespace

// `host` must not be null: it is the parent, its events are filtered here, and open() takes its
// size.
ConfirmDialog::ConfirmDialog(FrameClock& clock, QWidget* host)
    : QWidget(host), m_appear(clock, kAppearMs, QEasingCurve(QEasingCurve::OutCubic)),
      m_shadow(SoftShadow::forElevation(4, 0.22)), m_card(new QWidget(this)),
      m_title(plainLabel(cairoFont(24, 800), palette::ink, {Qt::AlignCenter, true})),
      m_message(plainLabel(cairoFont(18, 500), palette::ink, {Qt::AlignCenter, true})),
      m_cancel(new PrimaryButton(clock, QString(), m_card)), m_confirm(new PrimaryButton(clock, QString(), m_card))
{
    // Without this the dialog would appear together with a host that is first shown later.
    hide();
    setAccessibleRole(this, QAccessible::Dialog);
    m_cancel->setColors(Qt::white, palette::ink);
    auto* column = new QVBoxLayout(m_card);
    column->setContentsMargins(kCardPad, kCardPad, kCardPad, kCardPad - 8);
    column->setSpacing(12);
    column->addWidget(m_title);
    column->addWidget(m_message);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(m_cancel);
    row->addWidget(m_confirm);
    column->addSpacing(8);
    column->addLayout(row);
    // Hidden labels take no room in the layout; the setters show them once there is text.
    m_title->hide();
    m_message->hide();

    connect(m_cancel, &QAbstractButton::clicked, this, [this] { answer(false); });
    connect(m_confirm, &QAbstractButton::clicked, this, [this] { answer(true); });
    m_appear.setOnFrame([this] { update(); });
    host->installEventFilter(this);
}

void ConfirmDialog::setTitle(const QString& title)
{
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
    setAccessibleName(title);
}

void ConfirmDialog::setMessage(const QString& message)
{
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());
    setAccessibleDescription(message);
}

void ConfirmDialog::setConfirmText(const QString& text)
{
    m_confirm->setText(text);
}

void ConfirmDialog::setCancelText(const QString& text)
{
    m_cancel->setText(text);
}

void ConfirmDialog::setDestructive(bool destructive)
{
    m_confirm->setColors(destructive ? palette::error : palette::accent, Qt::white);
    // A destroying action is never the key a child presses by chance.
    setFocusProxy(destructive ? m_cancel : m_confirm);
}

void ConfirmDialog::open()
{
    // Without a call to setDestructive() there is no proxy yet, and the confirm button gets the
    // focus.
    if (!focusProxy())
        setFocusProxy(m_confirm);
    // The size comes first, since placeCard() centres the card by it, and the dialog is shown
    // before the focus is set, as a hidden widget cannot take it at once.
    setGeometry(parentWidget()->rect());
    placeCard();
    raise();
    show();
    focusProxy()->setFocus(Qt::OtherFocusReason);
    m_appear.start();
    // Focus lands on a button; the question itself is told as it opens.
    announce(this, m_message->text().isEmpty() ? m_title->text() : m_title->text() + QLatin1Char(' ') + m_message->text());
}

QRect ConfirmDialog::cardRect() const
{
    return m_card->geometry();
}

void ConfirmDialog::placeCard()
{
    // A width of 300 gives 252, if kCardWidth allows it; at 220 the floor gives 200 instead of
    // 172.
    const int w = std::min(kCardWidth, std::max(200, width() - 48));
    // Wrapped labels make the height depend on the width. A layout with no such dependence answers
    // -1, and the size hint is used.
    const int h
        = m_card->layout()->heightForWidth(w) > 0 ? m_card->layout()->heightForWidth(w) : m_card->sizeHint().height();
    m_card->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

bool ConfirmDialog::eventFilter(QObject* watched, QEvent* event)
{
    // While hidden there is nothing to follow, as open() takes the host's size anew.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        setGeometry(parentWidget()->rect());
        placeCard();
    }
    return QWidget::eventFilter(watched, event);
}

void ConfirmDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double v = m_appear.value();
    QColor dim = palette::scrim;
    dim.setAlphaF(float(palette::scrim.alphaF() * v));
    p.fillRect(rect(), dim);
    const QRectF card(m_card->geometry());
    // The opacity covers only the shadow and surface drawn here; labels and buttons are child
    // widgets that paint themselves.
    p.setOpacity(v);
    m_shadow.paint(p, card, kCardRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::page);
    p.drawRoundedRect(card, kCardRadius, kCardRadius);
}

void ConfirmDialog::mousePressEvent(QMouseEvent* event)
{
    // The screen beneath takes no taps while the question is open.
    event->accept();
    // Presses on bare parts of the card, which its child widgets leave unhandled, arrive here too
    // and must not count as a refusal.
    if (!m_card->geometry().contains(event->position().toPoint()))
        answer(false);
}

void ConfirmDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        answer(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

// With two stops, forward and back are the same move, so the direction is ignored. Returning true
// keeps Tab from leaving the dialog.
bool ConfirmDialog::focusNextPrevChild(bool)
{
    // Only the two buttons take focus while open.
    (m_cancel->hasFocus() ? static_cast<QWidget*>(m_confirm) : m_cancel)->setFocus(Qt::TabFocusReason);
    return true;
}

void ConfirmDialog::answer(bool confirmed)
{
    if (m_answered)
        return;
    // Set before hiding and emitting, so that a slot leading back here cannot give a second
    // answer.
    m_answered = true;
    hide();
    if (confirmed)
        emit accepted();
    else
        emit rejected();
    emit finished(confirmed);
    // This often runs inside a button's clicked signal; deleting at once would destroy that button
    // while it is still emitting.
    deleteLater();
}

} // namespace tiko
