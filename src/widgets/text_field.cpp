#include "widgets/text_field.h"

#include "core/theme.h"
#include "widgets/paint_helpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace tiko {

namespace {
const QColor kOutline(0xD8, 0xD2, 0xF5);
constexpr double kOutlineWidth = 2.5;
} // namespace

TextField::TextField(FrameClock& clock, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_outline(clock, kGlideMs, kOutline)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusProxy(m_edit);
    setCursor(Qt::IBeamCursor);
    m_edit->setFrame(false);
    m_edit->setFont(cairoFont(kFontPx, 600));
    // The field draws its own box; the line edit inside stays bare whatever
    // the application's style sheet says about line edits.
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; color: %1; }")
                              .arg(colors::kNavy.name()));
    m_edit->installEventFilter(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kPadH, 0, kPadH, 0);
    layout->addWidget(m_edit);
    m_outline.setOnFrame([this] { update(); });
    connect(m_edit, &QLineEdit::textChanged, this, &TextField::textChanged);
    connect(m_edit, &QLineEdit::returnPressed, this, &TextField::returnPressed);
}

QString TextField::text() const
{
    return m_edit->text();
}

void TextField::setText(const QString& text)
{
    m_edit->setText(text);
}

void TextField::setPlaceholder(const QString& text)
{
    m_edit->setPlaceholderText(text);
}

void TextField::setMaxLength(int length)
{
    m_edit->setMaxLength(length);
}

bool TextField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_outline.setTarget(event->type() == QEvent::FocusIn ? colors::kAccent : kOutline);
    return QWidget::eventFilter(watched, event);
}

void TextField::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double inset = kOutlineWidth / 2;
    p.setPen(QPen(m_outline.value(), kOutlineWidth));
    p.setBrush(isEnabled() ? QColor(Qt::white) : colors::kCream);
    p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius, kRadius);
}

} // namespace tiko
