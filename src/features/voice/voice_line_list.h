#pragma once

#include "core/app_api.h"
#include <QList>
#include <QListView>
#include <QString>

namespace tiko {

// One row of the studio's list: the sentence and, under it, its number and
// where it comes from.
struct VoiceLineRow {
    QString text;
    QString meta; // "12 · Grade 1 · Math · Counting"
    bool hasClip = false;

    friend bool operator==(const VoiceLineRow&, const VoiceLineRow&) = default;
};

// The list of visible lines: a green check for a line with a clip, an empty
// grey circle for one without, the sentence on one line (right to left, cut
// with an ellipsis) and its number and context under it. The current row is
// highlighted; a tap on a row reports it.
class TIKO_APP_API VoiceLineList final : public QListView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 68;

    explicit VoiceLineList(QWidget* parent = nullptr);
    ~VoiceLineList() override;

    // Keeps the scroll position when only the marks or the highlight changed;
    // the current row is scrolled into view.
    void setRows(const QList<VoiceLineRow>& rows, int current);
    const QList<VoiceLineRow>& rows() const;
    int current() const;
    // Where row `row` is drawn, in the viewport's coordinates.
    QRect rowRect(int row) const;

signals:
    void rowTapped(int row);

private:
    class Model;
    class Delegate;
    Model* m_model;
};

} // namespace tiko
