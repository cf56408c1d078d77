#pragma once

#include "models/app_lang.h"
#include "platform/animation/animation.h"
#include "widgets/soft_shadow.h"

#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace tiko {

class FlatIconButton;

// What Tiko says: a white rounded bubble with the text, written right to left
// for Arabic and cut after `maxLines` lines with an ellipsis, and, when an
// action is given, a violet speaker button after the text that calls it (to
// hear the sentence again). A new text replaces the old bubble with a 250 ms
// scale: the new one grows from nothing while the old one shrinks away.
//
// The bubble is as narrow as its text; the widget adds room for the shadow.
class SpeechBubble : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTransitionMs = 250;
    static constexpr double kRadius = 20;
    static constexpr int kPadH = 14;
    static constexpr int kPadV = 8;
    static constexpr int kFontPx = 17;
    static constexpr double kLineHeight = 1.35;
    static constexpr int kMaxTextWidth = 560; // the widest line it asks for

    SpeechBubble(FrameClock& clock, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    AppLang lang() const { return m_lang; }
    void setLang(AppLang lang);
    void setOnSpeak(std::function<void()> onSpeak);
    // The name a screen reader gives the speaker button; until one is
    // given, "Hear Tiko again" in the bubble's language.
    void setSpeakerName(const QString& name);
    int maxLines() const { return m_maxLines; }
    void setMaxLines(int lines);

    // The lines as shown at the current width; the last one ends in an
    // ellipsis when the text was cut.
    QStringList shownLines() const;
    QRectF bubbleRect() const;
    // Where the text lines go inside the bubble.
    QRectF textRect() const;
    bool isChanging() const { return m_transition.isRunning(); }
    FlatIconButton* speakerButton() const { return m_speaker; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static QString defaultSpeakerName(AppLang lang);
    void nameSpeaker(const QString& name);
    struct Lines {
        QStringList text;
        double width = 0; // the widest line
    };
    Lines layoutLines(double maxWidth) const;
    double rowExtra() const;
    double textHeight(int lines) const;
    QSizeF bubbleSizeFor(const Lines& lines) const;
    double maxTextWidthFor(double widgetWidth) const;
    void paintBubble(QPainter& p, const QRectF& bubble, const Lines& lines, bool withIcon);
    void placeSpeaker();
    void contentChanged();

    Animation m_transition;
    SoftShadow m_shadow;
    QFont m_font;
    QString m_text;
    AppLang m_lang = AppLang::ar;
    bool m_speakerNamed = false;
    int m_maxLines = 3;
    std::function<void()> m_onSpeak;
    FlatIconButton* m_speaker;
    QPixmap m_outgoing; // the old bubble, while it shrinks away
};

} // namespace tiko
