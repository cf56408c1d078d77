#pragma once

#include <QFont>
#include <QWidget>

class QTextLayout;

namespace tiko {

// The sentence to record, large: Cairo 30 black, lines 1.5 times the font
// size apart, centred, always right to left (every line is Arabic). As tall
// as its text needs for its width, so a scroll area can scroll a long one;
// a short one sits in the middle of the height it is given.
class LineTextView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFontPx = 30;
    static constexpr int kWeight = 900;
    static constexpr double kLineHeight = 1.5;

    explicit LineTextView(QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in `width`; returns its height.
    double layOut(QTextLayout& layout, double width) const;

    QString m_text;
    QFont m_font;
};

} // namespace tiko
