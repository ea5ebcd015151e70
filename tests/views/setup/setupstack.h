#pragma once

#include "managers/mysolvanepopupmanager.h"
#include "screenlayout.h"
#include "views/base/screennavigator.h"
#include "views/base/tqvview.h"
#include "views/setup/setupsignout.h"
#include "views/setup/tqvmenuview.h"
#include "views/setup/tqvwifiapiurlview.h"
#include "views/setup/tqvwifimenuview.h"
#include "views/signin/loginviewscrolling.h"

#include <QStringList>

#include <memory>

// The screen stack of the setup screens' tests, headless: a plain screen as
// the home screen (counting how often it is created), the setup screens and
// the real sign-in screen; the kinds the setup menu opens that are not built
// yet show as plain screens.
class SetupStack
{
public:
    static inline const QString HOME = QStringLiteral("TQVHomeView");
    static inline const QString MENU = QStringLiteral("TQVMenuView");

    // Home, then the given kinds pushed over it one after another, each
    // without data except the last (given `data`). The home count starts at 0.
    views::StackScreen *open(const QStringList &kinds, const views::ScreenDataPtr &data = {})
    {
        m_navigator = std::make_unique<views::ScreenNavigator>(nullptr);
        m_navigator->setServices(services);
        m_navigator->registerScreen(
                HOME,
                [this] {
                    ++m_homesCreated;
                    return static_cast<views::StackScreen *>(new views::TQVView);
                },
                QUrl());
        m_navigator->registerScreen<views::TQVMenuView>(MENU, QUrl());
        m_navigator->registerScreen<views::TQVWifiMenuView>(views::TQVMenuView::WIFI_MENU_VIEW, QUrl());
        m_navigator->registerScreen<views::TQVWifiApiUrlView>(views::TQVWifiMenuView::WIFI_API_URL_VIEW, QUrl());
        m_navigator->registerScreen<views::LoginViewScrolling>(views::SetupSignOut::LOGIN_VIEW, QUrl());
        views::StackScreen *top = ScreenTest::openStack(*m_navigator, QStringList{ HOME } + kinds, data);
        m_homesCreated = 0;
        return top;
    }

    views::ScreenNavigator *navigator() const { return m_navigator.get(); }
    // What the screens of the next open() reach outside with.
    views::ScreenServices services;
    void reset() { m_navigator.reset(); }

    // After a sign-out: the sign-in screen alone on the stack, handed
    // preventAutoLogon and not signing in by itself, with no home screen
    // created on the way and no pop-up over it. Null otherwise.
    views::LoginViewScrolling *signInScreenAlone()
    {
        m_navigator->flush();
        auto *login = qobject_cast<views::LoginViewScrolling *>(m_navigator->activeView());
        if (!login || m_navigator->depth() != 1 || m_homesCreated != 0 || MySolvanePopupManager::shownPopup())
            return nullptr;
        if (!login->data() || !login->data()->value(views::LoginViewScrolling::PREVENT_AUTO_LOGON).toBool())
            return nullptr;
        return login->isLoading() ? nullptr : login;
    }

private:
    std::unique_ptr<views::ScreenNavigator> m_navigator;
    int m_homesCreated = 0;
};
