#pragma once

#include "core/number_format.h"
#include "core/providers/notifier.h"
#include "models/curriculum.h"
#include "models/profile.h"
#include "models/subject.h"
#include "widgets/big_card.h"

namespace tiko {

class ProviderContainer;

// One subject on the home screen: a big card in the subject's colour with its
// emoji and label and, once the curriculum of the child's grade is known and
// has lessons, a progress bar and "3 of 12 lessons". Only lessons of that
// grade count. While the curriculum loads, or when it cannot be read, the
// card shows no progress line.
class SubjectCard final : public BigCard {
    Q_OBJECT
public:
    static constexpr double kRadius = 30;
    static constexpr double kEmojiPx = 80;
    static constexpr double kEmojiBoxMax = 160;
    static constexpr double kLabelPx = 26;
    static constexpr double kCountPx = 15;
    static constexpr double kBarHeight = 10;

    SubjectCard(ProviderContainer& container, Subject subject, QWidget* parent = nullptr);

    Subject subject() const { return m_subject; }
    void setProfile(const Profile& profile);
    void setLang(AppLang lang, const NumFmt& fmt);

    int doneCount() const { return m_done; }
    int lessonCount() const { return m_count; }
    bool showsProgress() const { return m_count > 0; }
    double progress() const { return m_count > 0 ? double(m_done) / m_count : 0.0; }
    QString labelText() const;
    // "" while there is no progress line.
    QString countText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Face; // where each piece goes inside the card
    Face faceFor(const QRectF& inner) const;
    void recount();

    ProviderContainer& m_container;
    Subject m_subject;
    std::optional<Profile> m_profile;
    AsyncValue<SubjectContent>* m_content = nullptr; // kept by the container for good
    AppLang m_lang = AppLang::ar;
    NumFmt m_fmt;
    int m_done = 0;
    int m_count = 0;
};

} // namespace tiko
