#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace tiko {

class ParentsDashboard;
class ParentsGate;
class ProviderContainer;
class RoundIconButton;

// The screen of "/parents": the gate first, the dashboard once it is passed.
// The unlock lives as long as this screen: the voice studio is pushed on top
// and comes back to the dashboard, while the back button ends the visit and
// the next one starts at the gate again.
class ParentsScreen final : public QWidget {
    Q_OBJECT
public:
    explicit ParentsScreen(ProviderContainer& container, QWidget* parent = nullptr);

    bool isUnlocked() const;
    ParentsGate* gate() const;
    ParentsDashboard* dashboard() const;
    RoundIconButton* backButton() const { return m_back; }
    QString title() const;

private:
    void unlock();
    void retranslate();
    void goBack();

    ProviderContainer& m_container;
    QVBoxLayout* m_column;
    RoundIconButton* m_back;
    QLabel* m_title;
    QPointer<ParentsGate> m_gate;
    QPointer<ParentsDashboard> m_dashboard;
};

} // namespace tiko
