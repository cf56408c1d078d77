/*
 * Wraps a bare line edit in a painted box with an outline and a moving label. Focus events caught
 * by the event filter, and text changes, set targets for two animated values; their frames ask for
 * repaints, and paintEvent draws from the current values. Edits and Return in the line edit are
 * passed on as the field's own signals.
 */
#include "widgets/text_field.h"

#include "core/theme.h"
#include "widgets/paint_helpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QFontMetricsF>

namespace tiko {

namespace {
constexpr double kOutlineWidth = 2.5;
// A labelled field keeps its text below the label.
constexpr int kTextTop = 24;
constexpr int kTextBottom = 2;
constexpr double kLabelBaseline = 22; // of the label above the text
} // namespace

TextField::TextField(FrameClock& clock, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_outline(clock, kGlideMs, palette::outline),
      m_labelUp(clock, kGlideMs, 0.0)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Focus given to the field lands in the line edit, which is why the event filter watches for
    // it there.
    setFocusProxy(m_edit);
    setCursor(Qt::IBeamCursor);
    m_edit->setFrame(false);
    m_edit->setFont(cairoFont(kFontPx, 600));
    // The field draws its own box; the line edit inside stays bare whatever
    // the application's style sheet says about line edits.
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; color: %1; }")
                              .arg(palette::ink.name()));
    m_edit->installEventFilter(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kPadH, 0, kPadH, 0);
    layout->addWidget(m_edit);
    m_outline.setOnFrame([this] { update(); });
    m_labelUp.setOnFrame([this] { update(); });
    connect(m_edit, &QLineEdit::textChanged, this, &TextField::textChanged);
    connect(m_edit, &QLineEdit::textChanged, this, &TextField::followLabel);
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

void TextField::setLabel(const QString& text)
{
    if (text == m_label)
        return;
    const bool hadLabel = !m_label.isEmpty();
    m_label = text;
    // Margins and height depend only on whether there is a label, so swapping one label for
    // another needs just the repaint.
    if (hadLabel != !m_label.isEmpty()) {
        layout()->setContentsMargins(kPadH, m_label.isEmpty() ? 0 : kTextTop, kPadH,
                                     m_label.isEmpty() ? 0 : kTextBottom);
        updateGeometry();
    }
    update();
}

void TextField::followLabel()
{
    // Either focus or text holds the label up; it comes down only when both are gone.
    m_labelUp.setTarget(m_edit->hasFocus() || !m_edit->text().isEmpty() ? 1.0 : 0.0);
}

void TextField::setMaxLength(int length)
{
    m_edit->setMaxLength(length);
}

bool TextField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_outline.setTarget(event->type() == QEvent::FocusIn ? palette::accent : palette::outline);
        // Qt moves the focus before it sends these events, so hasFocus() already gives the new
        // state here.
        followLabel();
    }
    return QWidget::eventFilter(watched, event);
}

void TextField::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so half its width is taken off each side to keep the whole
    // stroke inside the widget.
    const double inset = kOutlineWidth / 2;
    p.setPen(QPen(m_outline.value(), kOutlineWidth));
    p.setBrush(isEnabled() ? QColor(Qt::white) : palette::page);
    p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kRadius, kRadius);
    paintLabel(p);
}

void TextField::paintLabel(QPainter& p)
{
    if (m_label.isEmpty())
        return;
    const double up = m_labelUp.value();
    // pixelSize() is -1 for a font set in points; kFontPx then stands in.
    const double restPx = m_edit->font().pixelSize() > 0 ? m_edit->font().pixelSize() : kFontPx;
    // Halfway up, 22 px and 14 px give 18 px; past that point the label turns bolder.
    const QFont font = cairoFont(lerp(restPx, kLabelPx, up), up > 0.5 ? 700 : 600);
    const QFontMetricsF metrics(font);
    // At rest it sits where a hint would, in the middle of the field.
    const double restBaseline = (height() - metrics.height()) / 2 + metrics.ascent();
    const double baseline = lerp(restBaseline, kLabelBaseline, up);
    // The box starts one ascent above the baseline, so text aligned to its top has its baseline
    // where it was computed.
    const QRectF line(kPadH, baseline - metrics.ascent(), width() - 2 * kPadH, metrics.height());
    const QColor raised = m_edit->hasFocus() ? palette::accent : palette::inkLabel;
    p.setFont(font);
    p.setPen(lerp(palette::inkLabel, raised, up));
    p.setLayoutDirection(layoutDirection());
    // At the reading start, whichever way the field reads.
    const Qt::Alignment side = Qt::AlignAbsolute | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
    p.drawText(line, int(side | Qt::AlignTop | Qt::TextSingleLine), metrics.elidedText(m_label, Qt::ElideRight, line.width()));
}

} // namespace tiko
