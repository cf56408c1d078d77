#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace tiko {

// One line of plain text that is cut with an ellipsis when the room is too
// narrow for it (a long name in the top row).
class ElidedLabel final : public QWidget {
    Q_OBJECT
public:
    ElidedLabel(QFont font, QColor color, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // The line as drawn at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_font;
    QColor m_color;
    QString m_text;
};

} // namespace tiko
