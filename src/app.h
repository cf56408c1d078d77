#pragma once

#include "core/app_api.h"
#include "core/providers/provider_container.h"
#include "l10n/app_localizations.h"
#include "models/app_lang.h"

#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <memory>

class QKeyEvent;
class QStackedLayout;
class QTranslator;

namespace tiko {

// The root of the application inside the host's window. It owns the provider
// container, follows the interface language (locale, text direction, Qt's own
// control labels, the generated title) and hosts the screens.
class TIKO_APP_API VaredWithTikoApp final : public QWidget, public LocalizationsScope {
    Q_OBJECT
public:
    // The smallest size every screen is laid out whole at, in logical pixels:
    // the host's window does not shrink below it. Defined in the library, so
    // that its users can import it.
    static const QSize kMinimumSize;

    VaredWithTikoApp(std::unique_ptr<ProviderContainer> container, QWidget* parent = nullptr);
    ~VaredWithTikoApp() override;

    // Locale codes the application serves, in this order.
    static QStringList supportedLocales() { return {QStringLiteral("ar"), QStringLiteral("en")}; }
    // The title generated from a localisation.
    static QString titleFor(const AppLocalizations& l10n);

    ProviderContainer& container() { return *m_container; }
    const AppLocalizations& localizations() const override { return *m_l10n; }
    AppLang lang() const { return m_l10n->lang(); }
    QString title() const { return titleFor(*m_l10n); }

    // The root of a widget shown inside the application, or null.
    static VaredWithTikoApp* of(const QWidget* widget);

    // Rebuilds the language-dependent parts for `lang`.
    void setLanguage(AppLang lang);

    // Where the screens go.
    QStackedLayout* screenStack() const { return m_stack; }

    // The keyboard shortcuts: F11 toggles full screen (handled), Escape
    // leaves it (never handled, so it still reaches the focused control).
    // Returns whether the key was handled.
    bool onKey(const QKeyEvent& event);

    // Sound and speech are started once the first frame is on screen.
    bool servicesStarted() const { return m_servicesStarted; }

signals:
    // After every root build (a change of language).
    void rebuilt();
    // The application window was hidden (minimised).
    void hidden();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onHidden();
    void watchWindow();
    void build();
    void loadToolkitTranslations(AppLang lang);
    void startServices();

    std::unique_ptr<ProviderContainer> m_container;
    std::unique_ptr<AppLocalizations> m_l10n;
    AppLocalizationsDelegate m_delegate;
    QList<QTranslator*> m_translators;
    QStackedLayout* m_stack = nullptr;
    QPointer<QWidget> m_watchedWindow;
    bool m_painted = false;
    bool m_servicesStarted = false;
};

} // namespace tiko
