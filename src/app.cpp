#include "app.h"

#include "core/narrator.h"
#include "core/providers/providers.h"
#include "core/voice_providers.h"
#include "core/theme.h"
#include "routes.h"
#include "widgets/focus_ring.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTranslator>

namespace tiko {

const QSize VaredWithTikoApp::kMinimumSize{800, 600};

VaredWithTikoApp::VaredWithTikoApp(std::unique_ptr<ProviderContainer> container, QWidget* parent)
    : QWidget(parent), m_container(std::move(container)), m_l10n(lookupAppLocalizations(QStringLiteral("ar")))
{
    setObjectName(QStringLiteral("VaredWithTikoApp"));
    setAutoFillBackground(true);
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);

    // The language comes from the settings; reading them applies them.
    ValueNotifier<AppLang>& lang = m_container->read(uiLangProvider());
    m_l10n = m_delegate.load(name(lang.value()));
    connect(&lang, &NotifierBase::changed, this, [this, &lang] { setLanguage(lang.value()); });
    build();

    installAppRoutes(*m_container);
    m_stack->addWidget(m_container->read(routerProvider()).view());
    qApp->installEventFilter(this);
}

VaredWithTikoApp::~VaredWithTikoApp()
{
    qApp->removeEventFilter(this);
    // Screens use the services, so they go before the container does.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete child;
    for (QTranslator* t : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

QString VaredWithTikoApp::titleFor(const AppLocalizations& l10n)
{
    return l10n.pick(QStringLiteral("تعلّم مع تيكو"), QStringLiteral("Vorad Dade Tiko"));
}

VaredWithTikoApp* VaredWithTikoApp::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* root = qobject_cast<const VaredWithTikoApp*>(w))
            return const_cast<VaredWithTikoApp*>(root);
    return nullptr;
}

void VaredWithTikoApp::setLanguage(AppLang lang)
{
    if (lang == m_l10n->lang())
        return;
    m_l10n = m_delegate.load(name(lang));
    build();
}

void VaredWithTikoApp::build()
{
    const AppLang lang = m_l10n->lang();
    const QLocale locale(lang == AppLang::en ? QLocale::English : QLocale::Arabic,
                         lang == AppLang::en ? QLocale::UnitedStates : QLocale::Egypt);
    QLocale::setDefault(locale);
    setLocale(locale);

    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        applyTheme(*app, buildTheme());
        QApplication::setLayoutDirection(tiko::isRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight);
    }
    setLayoutDirection(tiko::isRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight);
    loadToolkitTranslations(lang);

    // The host window keeps its own fixed title (a second start finds the
    // window by it); the generated title is what the root reports about itself.
    setWindowTitle(title());
    setAccessibleName(title());
    emit rebuilt();
}

void VaredWithTikoApp::loadToolkitTranslations(AppLang lang)
{
    for (QTranslator* t : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    m_translators.clear();
    if (lang == AppLang::en)
        return; // Qt's built-in labels are English already.

    // Qt's own Arabic labels for its controls: beside the program when
    // installed, else where this Qt keeps them.
    const QStringList folders{
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
    };
    for (const QString& catalogue : {QStringLiteral("qtbase_ar"), QStringLiteral("qtmultimedia_ar")}) {
        auto* translator = new QTranslator;
        bool loaded = false;
        for (const QString& folder : folders)
            if ((loaded = translator->load(catalogue, folder)))
                break;
        if (loaded && QCoreApplication::installTranslator(translator)) {
            m_translators.append(translator);
        } else {
            qWarning().noquote() << "Toolkit translations unavailable: " + catalogue;
            delete translator;
        }
    }
}

bool VaredWithTikoApp::onKey(const QKeyEvent& event)
{
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat())
        return false;
    SettingsNotifier& settings = m_container->read(settingsProvider());
    const AppSettings current = settings.state();
    if (event.key() == Qt::Key_F11) {
        settings.update([](const AppSettings& s) { return s.copyWith({}, {}, {}, {}, {}, !s.fullScreen); });
        return true;
    }
    if (event.key() == Qt::Key_Escape && current.fullScreen)
        settings.update([](const AppSettings& s) { return s.copyWith({}, {}, {}, {}, {}, false); });
    return false;
}

bool VaredWithTikoApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // A key press passes the application's filter once for each widget
        // it is offered to; it counts once, at its first receiver: the focus
        // widget, or the window itself when nothing has focus.
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        if (widget == focus || (!focus && widget->isWindow()))
            return onKey(*static_cast<QKeyEvent*>(event));
    }
    if (watched == m_watchedWindow) {
        const bool minimised = event->type() == QEvent::WindowStateChange && m_watchedWindow->isMinimized();
        if (event->type() == QEvent::Hide || minimised)
            onHidden();
    }
    return QWidget::eventFilter(watched, event);
}

void VaredWithTikoApp::keyPressEvent(QKeyEvent* event)
{
    // An arrow no control took moves focus, on every screen, in the reading direction.
    if (moveFocusByArrow(this, event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VaredWithTikoApp::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    watchWindow();
}

void VaredWithTikoApp::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_painted)
        return;
    m_painted = true;
    // From the next turn of the event loop: this frame reaches the screen first.
    m_container->read(schedulerProvider()).after(0, this, [this] { startServices(); });
}

void VaredWithTikoApp::startServices()
{
    if (m_servicesStarted)
        return;
    m_servicesStarted = true;
    // Both load on threads of their own; sounds and speech asked for before
    // they are up are skipped or wait, never the screen.
    m_container->read(mediaBackendProvider()).start();
    m_container->read(narratorProvider()).warmUp();
}

void VaredWithTikoApp::watchWindow()
{
    QWidget* top = window();
    if (top == m_watchedWindow)
        return;
    m_watchedWindow = top;
}

void VaredWithTikoApp::onHidden()
{
    // Speech does not go on behind a minimised window.
    m_container->read(narratorProvider()).stop();
    emit hidden();
}

} // namespace tiko
