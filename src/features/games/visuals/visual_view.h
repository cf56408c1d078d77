#pragma once

#include "core/number_format.h"
#include "models/app_lang.h"
#include "models/question.h"

#include <QWidget>

#include <memory>

namespace tiko {

class VisualPainter;

// The picture of a question: a clock, a fraction, coins, groups to count, an
// equation with a gap... It fills the space its parent gives it: canvas
// drawings take the largest box of their own shape, the other pictures are
// scaled to fit. Numbers follow the lesson's formatter; equations, coins and
// groups follow the widget's reading direction, while bar charts and
// base-ten blocks always run left to right.
class VisualView : public QWidget {
    Q_OBJECT

public:
    VisualView(Visual visual, AppLang lessonLang, NumFmt fmt, QWidget* parent = nullptr);
    ~VisualView() override;

    const Visual& visual() const { return m_visual; }
    void setVisual(Visual visual);
    // The lesson language (for unit words) and its number formatter.
    void setLesson(AppLang lessonLang, NumFmt fmt);

    // Where the picture is drawn inside the widget.
    QRectF pictureRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();

    Visual m_visual;
    AppLang m_lessonLang;
    NumFmt m_fmt;
    std::unique_ptr<VisualPainter> m_painter;
};

} // namespace tiko
