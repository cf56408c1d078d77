#pragma once

#include "models/curriculum.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace tiko {

class ProviderContainer;
class RoundIconButton;
class SpeechBubble;
class TikoCharacter;
class WorldMap;
struct MapStop;

// The screen of "/subject/:subject": one subject's lessons for the active
// child's grade as a path of stops, unit by unit, on a page tinted in the
// subject's colour. Open stops start their lesson; closed ones only say no.
// Without a child the page is empty; while the curriculum loads a spinner
// turns; a file that cannot be read shows why.
class WorldMapScreen final : public QWidget {
    Q_OBJECT
public:
    WorldMapScreen(ProviderContainer& container, Subject subject, QWidget* parent = nullptr);

    Subject subject() const { return m_subject; }
    // The map while one is shown, else null.
    WorldMap* map() const;
    // The failure text shown, or "".
    QString errorText() const { return m_error; }
    bool isLoading() const { return m_loading; }
    QColor background() const;

private:
    QWidget* buildTopRow();
    void onProfile();
    void rebuild();
    void showBody(QWidget* body);
    void refreshTexts();
    void openStop(const MapStop& stop);

    ProviderContainer& m_container;
    Subject m_subject;
    QWidget* m_top = nullptr;
    QLabel* m_label = nullptr;
    RoundIconButton* m_home = nullptr;
    SpeechBubble* m_bubble = nullptr;
    TikoCharacter* m_tiko = nullptr;
    QPointer<QWidget> m_body;
    QPointer<WorldMap> m_map;
    QString m_error;
    bool m_loading = false;
    int m_grade = 0; // of the curriculum on show; 0 for none
};

} // namespace tiko
