#include "features/parents/parents_screen.h"

#include "core/providers/providers.h"
#include "core/theme.h"
#include "features/parents/parents_dashboard.h"
#include "features/parents/parents_gate.h"
#include "features/parents/parents_texts.h"
#include "core/animation_providers.h"
#include "widgets/paint_helpers.h"
#include "widgets/plain_label.h"
#include "widgets/round_icon_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace tiko {

namespace {
constexpr int kPadH = 16;
constexpr int kPadV = 10;
constexpr int kTitlePx = 26;
} // namespace

ParentsScreen::ParentsScreen(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), m_container(container), m_column(new QVBoxLayout(this)),
      m_back(new RoundIconButton(container.read(frameClockProvider()), Icon::back)),
      m_title(plainLabel(cairoFont(kTitlePx, 900)))
{
    setObjectName(QStringLiteral("ParentsScreen"));
    m_column->setContentsMargins(kPadH, kPadV, kPadH, kPadV);
    m_column->setSpacing(10);
    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setOnTap([this] { goBack(); });
    top->addWidget(m_back);
    m_title->setObjectName(QStringLiteral("title"));
    top->addWidget(m_title, 1);
    m_column->addLayout(top);

    m_gate = new ParentsGate(container.read(frameClockProvider()), container.read(uiLangProvider()).value());
    connect(m_gate, &ParentsGate::unlocked, this, &ParentsScreen::unlock);
    m_column->addWidget(m_gate, 1);
    connect(&container.read(uiLangProvider()), &NotifierBase::changed, this, &ParentsScreen::retranslate);
    retranslate();
    // The answer can be typed at once.
    QTimer::singleShot(0, this, [gate = m_gate] {
        if (gate)
            gate->setFocus(Qt::OtherFocusReason);
    });
}

bool ParentsScreen::isUnlocked() const
{
    return !m_dashboard.isNull();
}

ParentsGate* ParentsScreen::gate() const
{
    return m_gate.data();
}

ParentsDashboard* ParentsScreen::dashboard() const
{
    return m_dashboard.data();
}

QString ParentsScreen::title() const
{
    return m_title->text();
}

void ParentsScreen::retranslate()
{
    const AppLang lang = m_container.read(uiLangProvider()).value();
    const ParentsTexts& t = ParentsTexts::of(lang);
    m_title->setText(isUnlocked() ? t.titleUnlocked : t.titleLocked);
    m_back->setTooltip(t.back);
    if (m_gate)
        m_gate->setLang(lang);
}

void ParentsScreen::unlock()
{
    if (m_dashboard)
        return;
    // The gate is the sender of this call; it goes once the call is over.
    m_gate->hide();
    m_column->removeWidget(m_gate);
    m_gate->deleteLater();
    m_dashboard = new ParentsDashboard(m_container, this);
    m_column->addWidget(m_dashboard, 1);
    retranslate();
}

void ParentsScreen::goBack()
{
    Router& router = m_container.read(routerProvider());
    router.pop();
    // The screen below was built for the child who was active then; a child
    // deleted here may have left it without one, so the redirect decides
    // again (the picker, or onboarding after the last child).
    router.refresh();
}

} // namespace tiko
