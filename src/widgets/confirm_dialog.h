#pragma once

#include "core/app_api.h"
#include "platform/animation/animation.h"
#include "widgets/soft_shadow.h"

#include <QWidget>

class QLabel;

namespace tiko {

class PrimaryButton;

// A confirmation asked over the screen: the screen dims and a white card shows
// a title, a message and two buttons, cancel and confirm (red when the action
// destroys something). It is a layer inside the window, not a window of its
// own, so it looks the same everywhere. Escape or a tap beside the card
// cancels; keyboard focus stays on its two buttons while it is open.
// Texts are shown as plain text. It deletes itself once answered.
class TIKO_APP_API ConfirmDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAppearMs = 200;
    static constexpr int kCardWidth = 520;

    // Covers `host` (usually the screen or the window's root).
    ConfirmDialog(FrameClock& clock, QWidget* host);

    void setTitle(const QString& title);
    void setMessage(const QString& message);
    void setConfirmText(const QString& text);
    void setCancelText(const QString& text);
    void setDestructive(bool destructive);

    void open();
    PrimaryButton* confirmButton() const { return m_confirm; }
    PrimaryButton* cancelButton() const { return m_cancel; }
    QRect cardRect() const;

signals:
    void accepted();
    void rejected();
    // Once, with the answer.
    void finished(bool confirmed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void answer(bool confirmed);
    void placeCard();

    Animation m_appear;
    SoftShadow m_shadow;
    QWidget* m_card;
    QLabel* m_title;
    QLabel* m_message;
    PrimaryButton* m_cancel;
    PrimaryButton* m_confirm;
    bool m_answered = false;
};

} // namespace tiko
